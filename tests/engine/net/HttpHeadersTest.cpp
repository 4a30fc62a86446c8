/*
 * Checks that header names match in any case while the first spelling and position are kept, and
 * that text which could break out of a header line is refused.
 */
#include "engine/net/HttpHeaders.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(HttpHeaders, LookUpByAnyCaseAndKeepFirstSpellingAndOrder) {
  HttpHeaders headers;
  headers.Set("Content-Type", "text/plain");
  headers.Set("X-Api-Key", "1");
  // Set replaces the value of the existing entry and Append joins onto it with a comma, so five
  // calls leave three entries.
  headers.Set("content-type", "application/json");
  headers.Append("Set-Cookie", "a=1");
  headers.Append("set-cookie", "b=2");

  EXPECT_EQ(headers.Get("CONTENT-TYPE"), "application/json");
  EXPECT_EQ(headers.Get("Set-Cookie"), "a=1, b=2");
  EXPECT_FALSE(headers.Get("Missing"));
  ASSERT_EQ(headers.Size(), 3u);
  EXPECT_EQ(headers.Entries()[0].first, "Content-Type");
  EXPECT_EQ(headers.Entries()[1].first, "X-Api-Key");

  EXPECT_TRUE(headers.Remove("x-api-key"));
  EXPECT_FALSE(headers.Has("X-Api-Key"));
  EXPECT_FALSE(headers.Remove("x-api-key"));
}

TEST(HttpHeaders, RejectsNamesAndValuesThatWouldSplitTheHeader) {
  EXPECT_TRUE(HttpHeaders::IsValidName("X-Custom_Header.1"));
  EXPECT_FALSE(HttpHeaders::IsValidName(""));
  EXPECT_FALSE(HttpHeaders::IsValidName("Bad Name"));
  EXPECT_FALSE(HttpHeaders::IsValidName("Bad:Name"));
  EXPECT_FALSE(HttpHeaders::IsValidName("Bad\r\nName"));
  EXPECT_TRUE(HttpHeaders::IsValidValue("Bearer abc, \"quoted\"; x=1"));
  // An empty value is allowed, an empty name isn't.
  EXPECT_TRUE(HttpHeaders::IsValidValue(""));
  EXPECT_FALSE(HttpHeaders::IsValidValue("x\r\nInjected: 1"));
  EXPECT_FALSE(HttpHeaders::IsValidValue("x\ny"));
  // The explicit length keeps the zero byte in the string; built from the literal alone, it would
  // end after "x".
  EXPECT_FALSE(HttpHeaders::IsValidValue(std::string("x\0y", 3)));
}

}  // namespace
