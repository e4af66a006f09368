/*
 * Checks ByteReader and ByteWriter, which turn numbers and texts into file bytes and back. Numbers
 * are stored high byte first; texts end with a NUL or, in the 25-byte form, at the latest after 25
 * bytes. Most formats are checked both as exact bytes and as a value read back. Errors are kept
 * inside the objects: a reader that failed once refuses further reads, and a writer remembers a
 * number that did not fit, so a caller can ask once after a run of calls.
 */
#include "files/byte_io.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A high byte of 255 marks a negative number: 255, 0 is 65280 - 65536 = -256. Any other high byte
// is read as unsigned, which is how 63000 = 246 * 256 + 24 fits into two bytes. The price is that
// 65280 to 65535 cannot be stored.
TEST(FileInt16Test, EncodesHighByteFirstAndDecodesNegativesFrom255) {
    struct Case {
        int32_t value;
        uint8_t high;
        uint8_t low;
    };
    const Case kCases[] = {
        {-256, 255, 0},
        {-1, 255, 255},
        {0, 0, 0},
        {255, 0, 255},
        {256, 1, 0},
        {63000, 246, 24},  // no hex
        {65279, 254, 255},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        const auto bytes = EncodeFileInt16(c.value);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_EQ((*bytes)[0], c.high);
        EXPECT_EQ((*bytes)[1], c.low);
        EXPECT_EQ(DecodeFileInt16(c.high, c.low), c.value);

        ByteWriter writer;
        writer.WriteFileInt16(c.value);
        EXPECT_FALSE(writer.Overflowed());
        ASSERT_EQ(writer.Bytes(), (Bytes{c.high, c.low}));
        ByteReader reader(writer.Bytes());
        int32_t read = 0;
        ASSERT_TRUE(reader.ReadFileInt16(read));
        EXPECT_EQ(read, c.value);
        // Nothing left over means the number took exactly its two bytes.
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

// Outside -256 .. 65279 the two bytes would read back as another value: the encoding refuses such a
// value, and a writer given one says so, whatever it wrote after.
TEST(FileInt16Test, ValuesThatWouldComeBackAsOthersAreRefused) {
    struct Case {
        int32_t value;
        int32_t wouldReadBack;  // the value its low 16 bits decode to
    };
    // 70000 - 65536 = 4464 is what the low 16 bits hold, and -257 has the bits 254, 255, which
    // decode to 65279.
    const Case kCases[] = {{65280, -256}, {65535, -1}, {70000, 4464}, {-257, 65279}, {INT32_MIN, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_FALSE(EncodeFileInt16(c.value).has_value());
        // The conversion to unsigned is defined for negative values too and keeps the low 16 bits
        // that would go into the file.
        const auto bits = static_cast<uint32_t>(c.value);
        EXPECT_EQ(DecodeFileInt16(static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)), c.wouldReadBack);

        ByteWriter writer;
        writer.WriteFileInt16(c.value);
        // A good value after the bad one must not clear the flag. Both numbers still take two
        // bytes each, hence the 4 below.
        writer.WriteFileInt16(7);
        EXPECT_TRUE(writer.Overflowed());
        EXPECT_EQ(writer.Bytes().size(), 4u);
    }
    ByteWriter atTheLimits;
    atTheLimits.WriteFileInt16(kFileInt16Min);
    atTheLimits.WriteFileInt16(kFileInt16Max);
    EXPECT_FALSE(atTheLimits.Overflowed());
}

TEST(ByteReaderTest, BigEndianNumbers) {
    // The ten bytes are two longs of four and a word of two. The second long has its top bit set
    // and must come back as 4294967294, not as -2.
    const Bytes data = {0x12, 0x34, 0x56, 0x78, 0xFF, 0xFF, 0xFF, 0xFE, 0xAB, 0xCD};
    ByteReader reader(data);
    uint32_t first = 0;
    uint32_t second = 0;
    uint32_t word = 0;
    ASSERT_TRUE(reader.ReadBigEndianLong(first));
    ASSERT_TRUE(reader.ReadBigEndianLong(second));
    ASSERT_TRUE(reader.ReadBigEndianWord(word));
    EXPECT_EQ(first, 0x12345678u);
    EXPECT_EQ(second, 4294967294u);
    EXPECT_EQ(word, 0xABCDu);
    EXPECT_FALSE(reader.Failed());

    ByteWriter writer;
    writer.WriteBigEndianLong(0x12345678u);
    writer.WriteBigEndianLong(4294967294u);
    writer.WriteBigEndianWord(0xABCDu);
    EXPECT_EQ(writer.Bytes(), data);
}

// Each number read with too few bytes left fails and leaves the reader failed.
TEST(ByteReaderTest, ReadPastTheEndFails) {
    struct Case {
        const char* name;
        Bytes data;
        std::function<bool(ByteReader&)> read;
    };
    // Every case is exactly one byte short, such as three bytes for a long of four, so a limit
    // that is off by one would let the read succeed.
    const Case kCases[] = {
        {"byte", {}, [](ByteReader& r) { uint8_t v; return r.ReadByte(v); }},
        {"FileInt16", {1}, [](ByteReader& r) { int32_t v; return r.ReadFileInt16(v); }},
        {"word", {1}, [](ByteReader& r) { uint32_t v; return r.ReadBigEndianWord(v); }},
        {"long", {1, 2, 3}, [](ByteReader& r) { uint32_t v; return r.ReadBigEndianLong(v); }},
        {"bytes", {1, 2, 3}, [](ByteReader& r) { uint8_t v[4]; return r.ReadBytes(v, 4); }},
        {"skip", {1, 2, 3}, [](ByteReader& r) { return r.Skip(4); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ByteReader reader(c.data);
        EXPECT_FALSE(c.read(reader));
        EXPECT_TRUE(reader.Failed());
    }
}

TEST(ByteReaderTest, FailureIsStickyWhileDataRemains) {
    const Bytes data = {0, 5, 'a', 'b', 'c', 'd', 0, 7, 8, 9};
    ByteReader reader(data);
    int32_t count = 0;
    ASSERT_TRUE(reader.ReadFileInt16(count));
    std::string name;
    // After the count come "abcd" and a NUL. The NUL is the fifth byte, so three bytes of room do
    // not reach it.
    EXPECT_FALSE(reader.ReadZString(name, 3));  // "abcd" does not fit a room of 3
    ASSERT_TRUE(reader.Failed());
    // The position is taken after the failure, so the test fixes only that later calls do not move
    // it, not where the failed read stopped. Enough bytes remain for a single byte or a number, so
    // those refusals come from the earlier failure.
    const size_t at = reader.Position();
    uint8_t b = 0;
    int32_t v = 0;
    uint32_t l = 0;
    char text[26];
    EXPECT_FALSE(reader.ReadByte(b));
    EXPECT_FALSE(reader.ReadFileInt16(v));
    EXPECT_FALSE(reader.ReadBigEndianLong(l));
    EXPECT_FALSE(reader.ReadZString(text, 10));
    EXPECT_FALSE(reader.ReadZString25(text));
    EXPECT_FALSE(reader.Skip(1));
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(reader.Position(), at);
}

TEST(ByteReaderTest, ZStringNeedsItsNulWithinTheRoom) {
    struct Case {
        Bytes data;
        size_t room;  // characters + NUL
        bool ok;
        const char* text;
        size_t position;  // after the read
    };
    // Room counts the NUL: "abc" needs 4, and an empty text needs 1. After a good read the
    // position is just past the NUL, however much room was offered.
    const Case kCases[] = {
        {{'a', 'b', 'c', 0, 'z'}, 4, true, "abc", 4},
        {{'a', 'b', 'c', 0, 'z'}, 10, true, "abc", 4},
        {{0, 'z'}, 1, true, "", 1},
        {{'a', 'b', 'c', 0}, 3, false, "", 0},  // the NUL would be the fourth byte
        {{'a', 'b', 'c'}, 10, false, "", 0},     // the data ends first
        {{}, 5, false, "", 0},
        {{'a', 0}, 0, false, "", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "room " << c.room << " bytes " << c.data.size());
        {
            char dest[16];
            // The filler leaves no NUL in the buffer, so the comparison below works only if the
            // reader wrote one itself.
            std::memset(dest, '#', sizeof dest);
            ByteReader reader(c.data);
            EXPECT_EQ(reader.ReadZString(dest, c.room), c.ok);
            EXPECT_EQ(reader.Failed(), !c.ok);
            // With no room the reader has no place for even a NUL, and comparing the unterminated
            // filler would run past the buffer. The std::string form below has no such limit and
            // must come back empty.
            if (c.room > 0) {
                EXPECT_STREQ(dest, c.text);
            }
            if (c.ok) {
                EXPECT_EQ(reader.Position(), c.position);
            }
        }
        {
            // A failed read has to empty the string, not leave the old text in it.
            std::string dest = "old";
            ByteReader reader(c.data);
            EXPECT_EQ(reader.ReadZString(dest, c.room), c.ok);
            EXPECT_EQ(reader.Failed(), !c.ok);
            EXPECT_EQ(dest, c.text);
            if (c.ok) {
                EXPECT_EQ(reader.Position(), c.position);
            }
        }
    }
}

TEST(ByteWriterTest, ZStringEndsAtTheFirstNul) {
    ByteWriter writer;
    writer.WriteZString("Harrick");
    writer.WriteZString("");
    // The explicit length 5 carries the inner NUL into the view. Built from the literal alone, the
    // view would already end after "ab" and the writer's own cut would go untested.
    writer.WriteZString(std::string_view("ab\0cd", 5));
    EXPECT_EQ(writer.Bytes(), (Bytes{'H', 'a', 'r', 'r', 'i', 'c', 'k', 0, 0, 'a', 'b', 0}));
}

TEST(ZString25Test, WriterKeepsAtMost25Bytes) {
    struct Case {
        std::string text;
        Bytes bytes;
    };
    // 24 and 25 lie on either side of the limit: 24 letters and their NUL fill the 25 bytes, while
    // 25 letters leave no place for a NUL.
    const std::string k24(24, 'a');
    const std::string k25(25, 'b');
    Bytes with24 = BytesOf(k24);
    with24.push_back(0);
    const Case kCases[] = {
        {"", {0}},
        {"Harrick", {'H', 'a', 'r', 'r', 'i', 'c', 'k', 0}},
        {k24, with24},
        {k25, BytesOf(k25)},                         // no NUL
        {std::string(30, 'c'), BytesOf(std::string(25, 'c'))},  // cut to 25, no NUL
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text.size());
        ByteWriter writer;
        writer.WriteZString25(c.text);
        EXPECT_EQ(writer.Bytes(), c.bytes);
    }
}

TEST(ZString25Test, RoundTripAndTheNextFieldFollows) {
    for (size_t length : {0u, 1u, 24u, 25u}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'K');
        ByteWriter writer;
        writer.WriteZString25(text);
        writer.WriteFileInt16(63000);
        writer.WriteByte(9);
        // The text takes its length plus a NUL but at most 25 bytes, and the two fields after it
        // take 3. Lengths 24 and 25 therefore both give 28.
        ASSERT_EQ(writer.Bytes().size(), std::min<size_t>(length + 1, 25) + 3);

        ByteReader reader(writer.Bytes());
        // One byte more than the field, because the reader must add the NUL that a text of 25
        // lacks in the file.
        char dest[26];
        int32_t hex = 0;
        uint8_t last = 0;
        ASSERT_TRUE(reader.ReadZString25(dest));
        EXPECT_EQ(std::string(dest), text);
        ASSERT_TRUE(reader.ReadFileInt16(hex));
        ASSERT_TRUE(reader.ReadByte(last));
        EXPECT_EQ(hex, 63000);
        EXPECT_EQ(last, 9);
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(ZString25Test, ShortTextStopsAtItsNul) {
    const Bytes data = {'C', 'r', 'o', 'w', 0, 'n', 'e', 'x', 't', 0};
    ByteReader reader(data);
    char dest[26];
    ASSERT_TRUE(reader.ReadZString25(dest));
    EXPECT_STREQ(dest, "Crow");
    // Four letters and the NUL. The field is not padded to 25 bytes, so the next text starts right
    // here.
    EXPECT_EQ(reader.Position(), 5u);
    ASSERT_TRUE(reader.ReadZString25(dest));
    EXPECT_STREQ(dest, "next");
}

TEST(ZString25Test, DataEndingBeforeNulOr25BytesFails) {
    // 24 bytes without a NUL are one short of a full field, so the reader cannot tell where the
    // text ends.
    const Bytes data = BytesOf(std::string(24, 'z'));
    ByteReader reader(data);
    char dest[26];
    EXPECT_FALSE(reader.ReadZString25(dest));
    EXPECT_TRUE(reader.Failed());
    EXPECT_STREQ(dest, "");
}

}  // namespace
