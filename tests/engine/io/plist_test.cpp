/*
 * Checks the property list reader and writer: parsing of each value kind, lenient getters, round
 * trips, and errors with a reason and a line. Parsed documents are compared as whole Value trees,
 * so type and content must both match. Where Python is available, its plistlib serves as an
 * independent second reader and writer, which catches mistakes that our own two halves might
 * share.
 */
#include "engine/io/plist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "temp_dir.h"

namespace engine::plist {
namespace {

using namespace std::string_literals;

// Opens all the arrays before closing any, so depth 2 gives two arrays, one inside the other, and
// depth 0 an empty string.
std::string nestedArrays(int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<array>";
    for (int i = 0; i < depth; ++i) xml += "</array>";
    return xml;
}

TEST(Plist, ReadsEveryKindFromADocument) {
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<!-- a comment is not a key -->
	<key>frames</key>
	<dict>
		<key>c_red.png</key>
		<dict><key>frame</key><string>{{2,2},{49,49}}</string><key>rotated</key><false/></dict>
	</dict>
	<key>count</key><integer> -42 </integer>
	<key>scale</key><real>0.5</real>
	<key>list</key><array><true/><string>a &amp; b</string><string><![CDATA[<raw>]]></string></array>
	<key>space</key><string> </string>
	<key>blob</key><data>
		AAEC
		/w==
	</data>
	<key>when</key><date>2024-01-02T03:04:05Z</date>
</dict>
</plist>)";
    std::string error;
    const auto root = parse(xml, &error);
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(root->getDict("frames").getDict("c_red.png").getString("frame"), "{{2,2},{49,49}}");
    EXPECT_EQ(*root->getDict("frames").getDict("c_red.png").find("rotated"), Value(false));
    // Blanks around a number are ignored, while the string of a single space below must keep its
    // blank.
    EXPECT_EQ(root->getInteger("count"), -42);
    EXPECT_EQ(root->getNumber("scale"), 0.5);
    // The entity is decoded, and the CDATA text is taken literally, angle brackets included.
    EXPECT_EQ(*root->find("list"), Value(Array{true, "a & b", "<raw>"}));
    EXPECT_EQ(root->getString("space"), " ");
    // The base64 is split over two indented lines: AAEC gives 0, 1, 2 and /w== gives 255.
    EXPECT_EQ(*root->find("blob"), Value(Data{0, 1, 2, 255}));
    EXPECT_EQ(*root->find("when"), Value(Date{"2024-01-02T03:04:05Z"}));
}

TEST(Plist, GettersReadNumbersStoredAsTextAndFallBackOtherwise) {
    const Value dict(Dict{{"text12", "12.5"},
                          {"hex", " 0x1F "},
                          {"int", 7},
                          {"real", -2.75},
                          {"yes", "YES"},
                          {"zero", "0"},
                          {"word", "12abc"},
                          {"flag", true},
                          {"list", Array{1}}});
    struct Case {
        std::string key;
        double number;
        int64_t integer;
        std::string text;
    };
    // Fallbacks: number -1, integer -1, text "?".
    const std::vector<Case> cases = {
        {"text12", 12.5, 12, "12.5"}, {"hex", 31, 31, " 0x1F "}, {"int", 7, 7, "7"},
        {"real", -2.75, -2, "-2.75"}, {"yes", -1, -1, "YES"},    {"zero", 0, 0, "0"},
        {"word", -1, -1, "12abc"},    {"flag", 1, 1, "true"},    {"list", -1, -1, "?"},
        {"absent", -1, -1, "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dict.getNumber(c.key, -1), c.number) << c.key;
        EXPECT_EQ(dict.getInteger(c.key, -1), c.integer) << c.key;
        EXPECT_EQ(dict.getString(c.key, "?"), c.text) << c.key;
    }
    // Asking a list for a dictionary acts like asking an empty one, so chained getters reach the
    // fallback without checks in between.
    EXPECT_EQ(dict.getDict("list").getString("x", "d"), "d");
    EXPECT_EQ(Value("not a dict").getString("x", "d"), "d");
}

TEST(Plist, WrittenDocumentsReadBackTheSame) {
    // Holds each byte value once; 256 = 85 * 3 + 1, so the base64 also ends in padding.
    Data everyByte;
    for (int i = 0; i < 256; ++i) everyByte.push_back(static_cast<uint8_t>(i));
    // Picked for what text formats tend to lose: outer blanks, markup characters, "]]>", the
    // limits of int64_t, doubles that need full precision, infinity, and empty containers and
    // keys.
    const std::vector<Value> values = {
        Dict{},
        Array{},
        Value(""),
        Value("  spaced  \n lines\t"),
        Value("<&>\"' ]]> \xe0\xa4\xb9\xe0\xa4\xbf"),
        Value(std::numeric_limits<int64_t>::min()),
        Value(std::numeric_limits<int64_t>::max()),
        Value(0.1),
        Value(-1e300),
        Value(std::numeric_limits<double>::infinity()),
        Value(false),
        Value(everyByte),
        Value(Date{"2024-01-02T03:04:05Z"}),
        Dict{{"a", Array{1, 2.5, "x", Dict{{"deep", Array{Array{}}}}}}, {"b", Dict{{"", "empty key"}}}},
    };
    for (const auto& value : values) {
        const std::string xml = write(value);
        std::string error;
        const auto back = parse(xml, &error);
        ASSERT_TRUE(back) << error << "\n" << xml;
        EXPECT_EQ(*back, value) << xml;
    }
}

TEST(Plist, WritesTheStandardHeader) {
    EXPECT_TRUE(write(Dict{{"k", 1}})
                    .starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                 "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                                 "<plist version=\"1.0\">\n"));
}

TEST(Plist, BadInputGivesAReasonNotAValue) {
    // The integer 9223372036854775808 is 2^63, one more than int64_t can hold. One nesting case
    // goes a single level past the limit; the one with 200000 levels would threaten the stack of a
    // recursive parser that checked too late. The last literal needs its s suffix, or it would end
    // at the NUL.
    const std::vector<std::string> inputs = {
        "",
        "plain text",
        "<plist><dict><key>a</key></dict>",
        "<plist/>",
        "<html><body/></html>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>a</string><string>b</string></dict></plist>",
        "<plist><integer>abc</integer></plist>",
        "<plist><integer>9223372036854775808</integer></plist>",
        "<plist><integer>1.5</integer></plist>",
        "<plist><real>1,5</real></plist>",
        "<plist><data>!!!!</data></plist>",
        "<plist><data>AAA=A</data></plist>",
        "<plist><array><foo/></array></plist>",
        "<plist>" + nestedArrays(kMaxDepth + 1) + "</plist>",
        "<plist>" + nestedArrays(200000) + "</plist>",
        "<plist><string>a\0b</string></plist>"s,
    };
    for (const auto& input : inputs) {
        std::string error;
        // The message is cut to 80 characters because the deepest input is about 3 MB long.
        EXPECT_EQ(parse(input, &error), std::nullopt) << input.substr(0, 80);
        EXPECT_FALSE(error.empty()) << input.substr(0, 80);
    }
    // The limit itself is still accepted, and the error argument may be left out.
    EXPECT_TRUE(parse("<plist>" + nestedArrays(kMaxDepth) + "</plist>"));
}

TEST(Plist, ErrorsNameTheLine) {
    std::string error;
    // The bad integer stands on the fourth line, counting from 1.
    EXPECT_FALSE(parse("<plist>\n<dict>\n<key>n</key>\n<integer>x</integer>\n</dict>\n</plist>", &error));
    EXPECT_NE(error.find("line 4"), std::string::npos) << error;
}

// The script goes to the shell in single quotes, so it may contain double quotes but no single
// ones. Error output is merged into the result, so a Python failure shows up in the failed
// comparison.
std::string runPython(const std::string& script, const std::filesystem::path& file) {
    const std::string command = "python3 -c '" + script + "' " + file.string() + " 2>&1";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    // The variable is an int so that EOF stays distinct from a byte of value 255.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) out += static_cast<char>(c);
    ::pclose(pipe);
    return out;
}

// Another reader of the format loads what we write, and we load what it writes.
TEST(Plist, ExchangesDocumentsWithAnotherReader) {
    // Tries the import itself, so a Python without plistlib also skips the test.
    if (std::system("python3 -c 'import plistlib' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    io_test::TempDir dir;
    const Value ours(
        Dict{{"n", 3}, {"r", 0.25}, {"s", "a<b"}, {"t", true}, {"d", Data{1, 2}}, {"l", Array{"x", 1}}});
    io_test::writeText(dir / "ours.plist", write(ours));
    // Items are sorted by key, so the order in the file does not matter. Each value is printed as
    // the repr of its repr, which is why the backslashes of the bytes value appear doubled.
    EXPECT_EQ(
        runPython("import plistlib,sys;v=plistlib.load(open(sys.argv[1],\"rb\"));"
                  "print(sorted((k,repr(x)) for k,x in v.items()))",
                  dir / "ours.plist"),
        "[('d', \"b'\\\\x01\\\\x02'\"), ('l', \"['x', 1]\"), ('n', '3'), ('r', '0.25'), ('s', \"'a<b'\"), "
        "('t', 'True')]\n");

    // This script only writes to standard output; the path is passed because runPython requires
    // one, and no such file is needed.
    const auto theirs = runPython(
        "import "
        "plistlib,sys,datetime;sys.stdout.buffer.write(plistlib.dumps({\"n\":3,\"r\":0.25,\"s\":\"a<b\","
        "\"d\":bytes(range(100)),\"w\":datetime.datetime(2024,1,2,3,4,5),\"l\":[False,{}]}))",
        dir / "unused");
    std::string error;
    const auto parsed = parse(theirs, &error);
    ASSERT_TRUE(parsed) << error << "\n" << theirs;
    Data hundred;
    // Matches bytes(range(100)), whose 136 base64 characters plistlib wraps over several lines.
    for (uint8_t i = 0; i < 100; ++i) hundred.push_back(i);
    // The date is compared as text: the Python datetime has no time zone, and plistlib writes it
    // with a trailing Z.
    EXPECT_EQ(*parsed, Value(Dict{{"n", 3},
                                  {"r", 0.25},
                                  {"s", "a<b"},
                                  {"d", hundred},
                                  {"w", Date{"2024-01-02T03:04:05Z"}},
                                  {"l", Array{false, Dict{}}}}));
}

}  // namespace
}  // namespace engine::plist
