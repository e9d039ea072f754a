// Feeds arbitrary bytes to the document's file readers: the bank, single, mode and map files and the record
// tree's archive, as the first byte picks, with the lock on or off. A read that is refused must change nothing;
// a file written after an accepted read must be read again. AddressSanitizer reports any write past a buffer or
// an image; a broken rule aborts.
#include "model/document/Archive.h"
#include "model/document/HMT512Doc.h"
#include "model/image/DeviceLock.h"
#include "model/image/PresetImage.h"
#include "platform/MessageBoxService.h"
#include "support/DocumentGlobals.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

using testing_support::Bytes;

// Names too long for their field ask for a box: answered here, quietly.
class QuietBoxes final : public platform::MessageBoxService {
public:
    int Show(const platform::MessageBoxRequest&) override { return platform::IDOK; }
};

using Globals = testing_support::DocumentGlobals;

void Require(bool rule, const char* what)
{
    if (!rule) {
        std::fprintf(stderr, "broken rule: %s\n", what);
        std::abort();
    }
}

Bytes TreeArchive(CHMT512Doc& doc)
{
    CArchive out;
    doc.GetKTVData().Serialize(out);
    return out.Data();
}

// A file kind: read and write, each true when the file was accepted or written.
struct FileKind {
    const char* name;
    bool (*read)(CHMT512Doc&, CArchive&);
    bool (*write)(CHMT512Doc&, CArchive&);
};

const FileKind kKinds[] = {
    {"bank", [](CHMT512Doc& d, CArchive& ar) { return d.SerializeBank(ar) == 1; },
     [](CHMT512Doc& d, CArchive& ar) { return d.SerializeBank(ar) == 1; }},
    {"single", [](CHMT512Doc& d, CArchive& ar) { return d.SerializeSingle(ar) == 1; },
     [](CHMT512Doc& d, CArchive& ar) { return d.SerializeSingle(ar) == 1; }},
    {"mode", [](CHMT512Doc& d, CArchive& ar) { return d.SerializeMode(ar) == 1; },
     [](CHMT512Doc& d, CArchive& ar) { return d.SerializeMode(ar) == 1; }},
    {"map", [](CHMT512Doc& d, CArchive& ar) { return d.SerializeMap(ar) == 1; },
     [](CHMT512Doc& d, CArchive& ar) { return d.SerializeMap(ar) == 1; }},
    {"record tree", [](CHMT512Doc& d, CArchive& ar) {
         d.GetKTVData().Serialize(ar);
         return !ar.Failed();
     },
     [](CHMT512Doc& d, CArchive& ar) {
         d.GetKTVData().Serialize(ar);
         return true;
     }},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QuietBoxes boxes;
    static const bool installed = (platform::SetMessageBoxService(&boxes), true);
    static const Globals pristine;
    (void)installed;
    // Building a document costs more than most reads: one is kept for as long as reads are refused, which by the
    // rule checked below leave it as it was. So every input still starts from the same state.
    static std::unique_ptr<CHMT512Doc> doc;
    static Bytes treeBefore;
    if (!doc) {
        pristine.Apply();
        doc = std::make_unique<CHMT512Doc>();
        treeBefore = TreeArchive(*doc);
    }
    if (size < 1)
        return 0;
    const std::uint8_t control = data[0];
    const FileKind& kind = kKinds[(control & 0x7F) % std::size(kKinds)];
    pristine.Apply();
    g_bDataLocked = control >> 7;
    g_strLockCode = QStringLiteral("864209");

    const Globals before;
    CArchive in(std::span(data + 1, size - 1));
    if (!kind.read(*doc, in)) {
        Require(Globals() == before, "a refused read changed the images, the lock or its code");
        Require(TreeArchive(*doc) == treeBefore, "a refused read changed the records");
        return 0;
    }
    CArchive out;
    if (kind.write(*doc, out)) { // a mode table whose current group names no row is not written
        CArchive again(out.Data());
        Require(kind.read(*doc, again), "a file written after a read is refused");
    }
    doc.reset(); // the next input starts from a new document
    return 0;
}
