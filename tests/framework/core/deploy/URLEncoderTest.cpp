/*
 * Checks a dictionary that converts to and from URL-encoded text. Load splits the text into pairs
 * and unescapes the values, ToString joins the pairs again in the order their keys first came, and
 * Set changes one pair at a time. A successful Load adds to what is already there, while a failed
 * one leaves the dictionary empty. The tests create a HeadlessHost before they call Load; Set and
 * ToString are also used without one.
 */
#include "framework/core/deploy/URLEncoder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/testing/HeadlessHost.h"
#include "support/LogCapture.h"

using QZ::Deploy::URLEncoder;

namespace {

TEST(URLEncoder, LoadUnescapesValuesAndAddsThePairs) {
  engine::HeadlessHost host;
  URLEncoder encoder;
  // "+" and "%20" both become a space, "%25" becomes "%", and "empty=" is a valid pair with an
  // empty value.
  ASSERT_TRUE(encoder.Load("name=Two%20words&plus=a+b&empty=&pct=100%25"));
  EXPECT_EQ(encoder.ToDictionary(), (URLEncoder::Dictionary{{"name", "Two words"}, {"plus", "a b"}, {"empty", ""},
                                                            {"pct", "100%"}}));
  std::string value;
  EXPECT_TRUE(encoder.TryGetValue("name", value));
  EXPECT_EQ(value, "Two words");
  // A miss also resets the output argument, so the "Two words" from the call before does not
  // linger.
  EXPECT_FALSE(encoder.TryGetValue("missing", value));
  EXPECT_EQ(value, "");

  // Empty text is a success that adds nothing: the four pairs from the first load remain.
  ASSERT_TRUE(encoder.Load(""));
  EXPECT_EQ(encoder.ToDictionary().size(), 4u);
}

TEST(URLEncoder, AMalformedPieceFailsTheLoadAndEmptiesTheDictionary) {
  // The faults in turn: no "=", no key, two "=", and an empty piece after or before a stray "&".
  for (const std::string& text : {std::string("a=1&b"), std::string("a=1&=2"), std::string("a=1&b=2=3"),
                                  std::string("a=1&"), std::string("&a=1")}) {
    SCOPED_TRACE(text);
    engine::HeadlessHost host;
    test::LogCapture log;
    URLEncoder encoder;
    encoder.Set("kept", "before");
    EXPECT_FALSE(encoder.Load(text));
    // Both the earlier "kept" and the well-formed "a=1" must be gone.
    EXPECT_TRUE(encoder.ToDictionary().empty());
    EXPECT_EQ(log.CountContaining("Url encoded data malformed @ "), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  }
}

TEST(URLEncoder, ARepeatedKeyKeepsItsFirstPlaceAndLastValue) {
  engine::HeadlessHost host;
  URLEncoder encoder;
  ASSERT_TRUE(encoder.Load("a=1&b=2&a=3"));
  EXPECT_EQ(encoder.ToString(), "a=3&b=2");
}

TEST(URLEncoder, ToStringJoinsThePairsInOrderWithEscapedValues) {
  URLEncoder encoder;
  EXPECT_EQ(encoder.ToString(), "");
  encoder.Set("a", "1");
  encoder.Set("b", "2");
  EXPECT_EQ(encoder.ToString(), "a=1&b=2");
  encoder.Set("a", "x y&z=%");
  // Escaping "&" as %26 and "=" as %3D keeps the value in one piece when the text is split again,
  // which the round trip below relies on.
  EXPECT_EQ(encoder.ToString(), "a=x+y%26z%3D%25&b=2");

  engine::HeadlessHost host;
  URLEncoder copy;
  ASSERT_TRUE(copy.Load(encoder.ToString()));
  EXPECT_EQ(copy.ToDictionary(), encoder.ToDictionary());
}

TEST(URLEncoder, SetFromDictionaryReplacesTheContent) {
  URLEncoder encoder;
  encoder.Set("old", "1");
  // "k" comes twice: it stays ahead of "j" but takes the value "last".
  encoder.SetFromDictionary({{"k", "v"}, {"j", "w"}, {"k", "last"}});
  EXPECT_EQ(encoder.ToDictionary(), (URLEncoder::Dictionary{{"k", "last"}, {"j", "w"}}));
}

}  // namespace
