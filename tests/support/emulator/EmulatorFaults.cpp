/*
 * Maps fault names to Fault values and back, and parses the fault text of the control port and the
 * command line into a FaultSpec. ApplyFaultSpec hands that spec to the device, either at once or
 * armed for a write trigger.
 */
#include "support/emulator/EmulatorFaults.h"

#include <charconv>
#include <iterator>
#include <vector>

namespace emulator {

namespace {

struct NamedFault {
    const char* name;
    Fault fault;
};

// Searched front to back in both directions: by name in ParseFaultSpec and by value in FaultName.
constexpr NamedFault kFaults[] = {
    {"none", Fault::None},   {"silence", Fault::Silence}, {"checksum", Fault::CorruptChecksum},
    {"end", Fault::WrongEndByte}, {"split", Fault::Split}, {"merged", Fault::Merged},
    {"empty", Fault::EmptyReply}, {"busy", Fault::UpdateStep}, {"drop", Fault::Drop},
};

// The whole text as a number, or nothing.
std::optional<int> Number(const std::string& text)
{
    int value = 0;
    const char* last = text.c_str() + text.size();
    const auto [end, error] = std::from_chars(text.c_str(), last, value);
    // from_chars must consume the whole text, so "3x" or an empty field is refused.
    if (text.empty() || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

// "COUNT[/SLOT[/TYPE]]".
std::optional<WriteTrigger> ParseTrigger(const std::string& text)
{
    std::vector<int> fields;
    std::size_t from = 0;
    for (;;) {
        const auto slash = text.find('/', from);
        const std::optional<int> field = Number(text.substr(from, slash - from));
        if (!field || *field < 0)
            return std::nullopt;
        fields.push_back(*field);
        if (slash == std::string::npos)
            break;
        from = slash + 1;
    }
    // A count below one could never be reached. A missing slot or type becomes -1, meaning any,
    // and the channel is never set from text, so "3/1" gives count 3, slot 1, and type and channel
    // -1.
    if (fields.size() > 3 || fields[0] < 1)
        return std::nullopt;
    fields.resize(3, -1);
    return WriteTrigger{fields[0], fields[1], fields[2]};
}

} // namespace

std::optional<FaultSpec> ParseFaultSpec(const std::string& full)
{
    FaultSpec spec;
    const auto at = full.find('@');
    if (at != std::string::npos) {
        // The trigger comes from after the first '@', and the name and times from the text before
        // it, so "split:2@3/1" splits two answers, from the answer to the third write to slot 1
        // on.
        spec.trigger = ParseTrigger(full.substr(at + 1));
        if (!spec.trigger)
            return std::nullopt;
    }
    const std::string text = full.substr(0, at);
    const auto colon = text.find(':');
    const std::string name = text.substr(0, colon);
    if (colon != std::string::npos) {
        const std::optional<int> times = Number(text.substr(colon + 1));
        if (!times || *times < -1)
            return std::nullopt;
        spec.times = *times;
    }
    for (const NamedFault& f : kFaults)
        if (name == f.name) {
            spec.fault = f.fault;
            return spec;
        }
    return std::nullopt;
}

void ApplyFaultSpec(DeviceEmulator& device, const FaultSpec& spec)
{
    if (spec.trigger)
        device.ArmFault(spec.fault, spec.times, *spec.trigger);
    else
        device.SetFault(spec.fault, spec.times);
}

const char* FaultName(Fault fault)
{
    for (const NamedFault& f : kFaults)
        if (f.fault == fault)
            return f.name;
    return "?";
}

} // namespace emulator
