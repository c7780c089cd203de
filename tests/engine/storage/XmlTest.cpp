/*
 * Checks that an XmlElement tree survives being written and parsed, and that reading values by
 * position throws XmlError where the text does not fit.
 */
#include "engine/storage/Xml.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Xml, IsWrittenIndentedWithOrWithoutItsDeclaration) {
    XmlElement root{"Data"};
    root.Add("Level", "3");
    const std::string body = "<Data>\n  <Level>3</Level>\n</Data>\n";
    EXPECT_EQ(root.Write(XmlDeclaration::Without), body);
    EXPECT_EQ(root.Write(XmlDeclaration::With), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body);
}

TEST(Xml, AnyTextSurvives) {
    // These are texts that XML tends to alter or forbid: parsers turn a carriage return with line
    // feed into a line feed, and tabs in attributes into spaces, while the character 1 is not
    // allowed in XML 1.0 at all.
    for (const char* text : {"", " ", " a ", "<&>\"'", "]]>", "a\r\nb\tc", "\x01", "&amp;", "名前🂡"}) {
        XmlElement root{"Data"};
        // The text goes in as content and as an attribute because the two follow different
        // escaping rules.
        root.Add("Group").Add("Name", text).attributes.emplace_back("note", text);
        EXPECT_EQ(XmlElement::Parse(root.Write(XmlDeclaration::With)), root) << text;
    }
}

TEST(Xml, ValuesAreReadByPositionAndFaultsThrow) {
    // The comment and the line break do not count as children, so a, b and c are 0, 1 and 2.
    const XmlElement root = XmlElement::Parse("<Data><!-- note --><a> 12 </a>\n<b>tRUE</b><c>NaN</c></Data>", "Data");
    EXPECT_EQ(root.At(0).AsInt(), 12);
    EXPECT_TRUE(root.At(1).AsBool());
    EXPECT_THROW(root.At(0).AsBool(), XmlError);
    EXPECT_THROW(root.At(1).AsInt(), XmlError);
    EXPECT_THROW(root.At(2).AsFloat(), XmlError);
    EXPECT_THROW(root.At(3), XmlError);

    std::string opening;
    std::string closing;
    // This text is well formed, so its depth is the one reason to refuse it.
    for (int i = 0; i < 100'000; ++i) opening += "<Data>", closing += "</Data>";
    for (const std::string& broken :
         std::vector<std::string>{"", "text", "<Data><a></Data>", "<Other/>", opening + closing}) {
        EXPECT_THROW(XmlElement::Parse(broken, "Data"), XmlError) << broken.substr(0, 20);
    }
}

}  // namespace
