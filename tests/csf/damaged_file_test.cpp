/*
 * Tests that DeCodeFile refuses any encoded file that is altered, cut short, extended, foreign or
 * carries a forged header, and that it then writes nothing. The fixture encodes kSaveLines once
 * with key 3 and extension ".gsf" and keeps those bytes as the good file. Each check writes a
 * variant over game.gcf and decodes it into the out folder. HostileHeader rebuilds the header
 * field by field and recomputes the closing CRC-32, so a forged file passes the whole-file
 * checksum and only checks on the fields can reject it.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <set>
#include <string>

#include "csf.h"
#include "csf_test_support.h"

namespace {

using namespace csf_test;

// Little-endian, low byte first: 0x01020304 appends the bytes 04 03 02 01.
void appendU32(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
}

// zlib's CRC-32 over the whole string, started from 0.
std::uint32_t crcOf(const std::string& bytes) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// The header as the encoder lays it out: signature, version, key, extension, plain size and
// packed size. The packed bytes and two checksums follow it.
std::string header(const std::string& extension, int key, std::uint32_t plainSize,
                   std::uint32_t packedSize) {
    std::string bytes = "KCSF";
    bytes += '\x01';
    bytes += static_cast<char>(key);
    // A single length byte comes before the extension's characters; with ".gsf" the header is 4 +
    // 1 + 1 + 1 + 4 + 4 + 4 = 19 bytes.
    bytes += static_cast<char>(extension.size());
    bytes += extension;
    appendU32(bytes, plainSize);
    appendU32(bytes, packedSize);
    return bytes;
}

class DamagedFile : public testing::Test {
protected:
    void SetUp() override {
        writeFile(dir.file("plain"), kSaveLines);
        // Mode 0 and key 3; goodFields must match these for forge to rebuild the same bytes.
        ASSERT_EQ(CodeFile(dir.file("plain").c_str(), encodedPath().c_str(), ".gsf", 0, 3), CSF_OK);
        good = readFile(encodedPath());
        std::filesystem::create_directory(dir.file("out"));
    }

    std::string encodedPath() const { return dir.file("game.gcf"); }
    // The trailing separator matches the form in which the game passes folders.
    std::string outFolder() const { return dir.file("out") + "/"; }
    bool outFolderIsEmpty() const { return std::filesystem::is_empty(dir.file("out")); }

    int decode(const std::string& bytes) {
        writeFile(encodedPath(), bytes);
        // The output is named from the input's stem plus the given extension, so game.gcf decodes
        // to out/game.gsf.
        return DeCodeFile(encodedPath().c_str(), outFolder().c_str(), ".gsf");
    }

    TempFolder dir;
    std::string good;
};

TEST_F(DamagedFile, TheUntouchedFileDecodes) {
    ASSERT_EQ(decode(good), CSF_OK);
    EXPECT_EQ(readFile(outFolder() + "game.gsf"), kSaveLines);
}

TEST_F(DamagedFile, EveryChangedByteIsRefusedWithoutOutput) {
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (const char flip : {'\x01', '\x80'}) {
            std::string bytes = good;
            bytes[at] = static_cast<char>(bytes[at] ^ flip);
            // Both the lowest and the highest bit of every byte are flipped. Bytes 0 to 3 are the
            // signature, byte 4 is the version, and any change elsewhere, sizes and checksums
            // included, must read as damage.
            const int expected = at < 4    ? CSF_ERR_NOT_ENCODED
                                 : at == 4 ? CSF_ERR_VERSION
                                           : CSF_ERR_DAMAGED;
            EXPECT_EQ(decode(bytes), expected) << "byte " << at;
            // ASSERT stops at the first leftover output, because every later case would otherwise
            // fail on the same file.
            ASSERT_TRUE(outFolderIsEmpty()) << "byte " << at;
        }
    }
}

TEST_F(DamagedFile, EveryTruncationIsRefusedWithoutOutput) {
    for (std::size_t size = 0; size < good.size(); ++size) {
        // Only the empty file counts as not encoded; even a one-byte prefix of the signature is
        // damage.
        EXPECT_EQ(decode(good.substr(0, size)), size == 0 ? CSF_ERR_NOT_ENCODED : CSF_ERR_DAMAGED)
            << "size " << size;
        ASSERT_TRUE(outFolderIsEmpty()) << "size " << size;
    }
}

TEST_F(DamagedFile, TrailingBytesAreRefused) {
    EXPECT_EQ(decode(good + '\0'), CSF_ERR_DAMAGED);
    // A second full copy counts as trailing bytes too, not as a separate file.
    EXPECT_EQ(decode(good + good), CSF_ERR_DAMAGED);
    EXPECT_TRUE(outFolderIsEmpty());
}

TEST_F(DamagedFile, ForeignFilesAreNotTakenForOurs) {
    // A plain save, a PNG signature, and the good file with one signature letter changed or
    // lowercased: the signature must match exactly, case included.
    for (const std::string& foreign :
         {kSaveLines, std::string("\x89PNG\r\n\x1A\n", 8), std::string("KCSG") + good.substr(4),
          std::string("kcsf") + good.substr(4)}) {
        EXPECT_EQ(decode(foreign), CSF_ERR_NOT_ENCODED);
    }
    EXPECT_TRUE(outFolderIsEmpty());
}

struct Fields {
    std::string extension;
    int key;
    std::uint32_t plainSize;
    std::uint32_t packedSize;
};

// Files that carry the good file's packed bytes and plain checksum behind a forged header, with
// a closing checksum that matches, so only the header's fields can give them away.
class HostileHeader : public DamagedFile {
protected:
    // The two sizes have a fixed width, so a header with zero sizes is as long as any header for
    // ".gsf".
    std::size_t goodHeaderSize() const { return header(".gsf", 3, 0, 0).size(); }
    Fields goodFields() const {
        // The packed size is what remains after the header and the two 4-byte checksums.
        return {".gsf", 3, static_cast<std::uint32_t>(kSaveLines.size()),
                static_cast<std::uint32_t>(good.size() - goodHeaderSize() - 8)};
    }
    std::string forge(const Fields& fields) const {
        std::string bytes =
            header(fields.extension, fields.key, fields.plainSize, fields.packedSize) +
            good.substr(goodHeaderSize(), good.size() - goodHeaderSize() - 4);
        appendU32(bytes, crcOf(bytes));
        return bytes;
    }
};

TEST_F(HostileHeader, TheTestsHeaderIsTheEncodersHeader) {
    // Forging with unchanged fields must give back the good file byte for byte, so each forged
    // case differs only in the field it changes.
    EXPECT_EQ(forge(goodFields()), good);
}

// With a folder "game." beside the output, "game" + "./../../x" would land beside "out".
TEST_F(HostileHeader, AnExtensionCannotLeadOutOfTheFolder) {
    std::filesystem::create_directory(outFolder() + "game.");
    Fields fields = goodFields();
    fields.extension = "./../../x";
    EXPECT_EQ(decode(forge(fields)), CSF_ERR_DAMAGED);
    // x would sit in the temp folder, two levels up from out/game.
    EXPECT_FALSE(std::filesystem::exists(dir.file("x")));
}

struct Forgery {
    const char* name;
    void (*change)(Fields&);
};

// gtest shows the case by its name, not by its bytes, which change from build to build.
void PrintTo(const Forgery& c, std::ostream* os) {
    *os << c.name;
}

class Forged : public HostileHeader, public testing::WithParamInterface<Forgery> {};

// Impossible fields are refused before any buffer is sized
// from them, and nothing is written, least of all outside the folder.
TEST_P(Forged, IsRefusedAsDamaged) {
    // Each case changes one field of the good header before forging.
    Fields fields = goodFields();
    GetParam().change(fields);
    EXPECT_EQ(decode(forge(fields)), CSF_ERR_DAMAGED);
    EXPECT_TRUE(outFolderIsEmpty());
    // Afterwards the temp folder holds only the three entries the fixture made.
    EXPECT_EQ(dir.names(), (std::set<std::string>{"game.gcf", "out", "plain"}));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Forged,
    testing::Values(
        Forgery{"HugePlainSize", [](Fields& f) { f.plainSize = 0xFFFFFFFFu; }},
        Forgery{"PlainSizeOverTheCap", [](Fields& f) { f.plainSize = (64u << 20) + 1; }},
        Forgery{"MoreThanDeflateCanExpand", [](Fields& f) { f.plainSize = 64u << 20; }},
        Forgery{"HugePackedSize", [](Fields& f) { f.packedSize = 0xFFFFFFF0u; }},
        Forgery{"PackedSizeShort", [](Fields& f) { f.packedSize -= 1; }},
        Forgery{"KeyZero", [](Fields& f) { f.key = 0; }},
        Forgery{"KeyTen", [](Fields& f) { f.key = 10; }},
        Forgery{"ExtensionWithoutDot", [](Fields& f) { f.extension = "gsf"; }},
        Forgery{"ExtensionWithNul", [](Fields& f) { f.extension = std::string(".g\0f", 4); }},
        Forgery{"ExtensionOnlyDot", [](Fields& f) { f.extension = "."; }},
        Forgery{"ExtensionTooLong", [](Fields& f) { f.extension = ".abcdefghijklmnop"; }}),
    [](const testing::TestParamInfo<Forgery>& info) { return info.param.name; });

}  // namespace
