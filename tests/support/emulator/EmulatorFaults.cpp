#include "support/emulator/EmulatorFaults.h"

#include <charconv>
#include <iterator>

namespace emulator {

namespace {

struct NamedFault {
    const char* name;
    Fault fault;
};

constexpr NamedFault kFaults[] = {
    {"none", Fault::None},   {"silence", Fault::Silence}, {"checksum", Fault::CorruptChecksum},
    {"end", Fault::WrongEndByte}, {"split", Fault::Split}, {"merged", Fault::Merged},
    {"empty", Fault::EmptyReply}, {"busy", Fault::UpdateStep}, {"drop", Fault::Drop},
};

} // namespace

std::optional<FaultSpec> ParseFaultSpec(const std::string& text)
{
    const auto colon = text.find(':');
    const std::string name = text.substr(0, colon);
    FaultSpec spec;
    if (colon != std::string::npos) {
        const char* first = text.c_str() + colon + 1;
        const char* last = text.c_str() + text.size();
        const auto [end, error] = std::from_chars(first, last, spec.times);
        if (error != std::errc() || end != last || first == last || spec.times < -1)
            return std::nullopt;
    }
    for (const NamedFault& f : kFaults)
        if (name == f.name) {
            spec.fault = f.fault;
            return spec;
        }
    return std::nullopt;
}

const char* FaultName(Fault fault)
{
    for (const NamedFault& f : kFaults)
        if (f.fault == fault)
            return f.name;
    return "?";
}

} // namespace emulator
