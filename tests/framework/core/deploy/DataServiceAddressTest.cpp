/*
 * Checks which addresses DataServiceAddress accepts for the data service and how it shows them in
 * text. Check returns the verdict and fills an error message, which is emptied on success; ForLog
 * shortens an address for display. Both leave out the query, since it can carry keys or tokens.
 */
#include "framework/core/deploy/DataServiceAddress.h"

#include <gtest/gtest.h>

#include <string>

using QZ::Deploy::DataServiceAddress;

namespace {

TEST(DataServiceAddress, HttpsEverywhereAndPlainHttpOnlyOnTheLoopbackAddress) {
  // The scheme may be in any letter case. Plain http passes with no port or with one up to 65535,
  // the highest there is, and a query may follow the port without a slash.
  for (const char* address : {"https://data.quazo.com/?", "https://data.quazo.com", "HTTPS://Data.Quazo.com/x?a=b",
                              "https://10.0.0.2:8443/", "http://127.0.0.1", "http://127.0.0.1:8080/",
                              "http://127.0.0.1:65535?key=k", "http://127.0.0.1/data"}) {
    SCOPED_TRACE(address);
    // Old content shows that a successful check empties the message.
    std::string error = "stale";
    EXPECT_TRUE(DataServiceAddress::Check(address, error));
    EXPECT_EQ(error, "");
  }
}

TEST(DataServiceAddress, EveryOtherAddressIsRefusedWithAClearErrorThatHidesTheQuery) {
  struct Case {
    const char* address;
    const char* error;
  };
  // The ending shared by these refusals. The expected text is the quoted address followed by this,
  // so the wording is compared in full.
  const std::string scheme = " is refused: the data service is reached over https:// only (http:// only on 127.0.0.1)";
  // The host must be exactly 127.0.0.1. It does not count as the beginning of a longer name, or
  // before an @, where it is user information and the real host follows. A colon without a port
  // number is refused too, and so are localhost and 127.0.0.2.
  const Case cases[] = {
      {"http://data.quazo.com/?token=t0k", "the data-service address \"http://data.quazo.com/\""},
      {"http://localhost:8080/", "the data-service address \"http://localhost:8080/\""},
      {"http://127.0.0.1.evil.example/", "the data-service address \"http://127.0.0.1.evil.example/\""},
      {"http://127.0.0.1@evil.example/", "the data-service address \"http://127.0.0.1@evil.example/\""},
      {"http://127.0.0.1:80@evil.example/", "the data-service address \"http://127.0.0.1:80@evil.example/\""},
      {"http://127.0.0.1:/", "the data-service address \"http://127.0.0.1:/\""},
      {"http://127.0.0.2/", "the data-service address \"http://127.0.0.2/\""},
      {"ftp://data.quazo.com/", "the data-service address \"ftp://data.quazo.com/\""},
      {"file:///etc/passwd", "the data-service address \"file:///etc/passwd\""},
      {"data.quazo.com", "the data-service address \"data.quazo.com\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    std::string error;
    EXPECT_FALSE(DataServiceAddress::Check(c.address, error));
    EXPECT_EQ(error, c.error + scheme);
  }
  // The scheme is right but no host follows it; the message must say so without repeating the
  // query.
  for (const char* address : {"https://", "https:///path", "https://?token=t0k"}) {
    SCOPED_TRACE(address);
    std::string error;
    EXPECT_FALSE(DataServiceAddress::Check(address, error));
    EXPECT_NE(error.find("names no host"), std::string::npos);
    EXPECT_EQ(error.find("t0k"), std::string::npos);
  }
  for (const std::string address : {std::string(), std::string("https://data.quazo.com/ x"),
                                    std::string("https://data.quazo.com/\n"), std::string("https://a\0b", 11)}) {
    SCOPED_TRACE(address);
    std::string error;
    EXPECT_FALSE(DataServiceAddress::Check(address, error));
    EXPECT_EQ(error, "the data-service address is empty or holds a space or a control character");
  }
}

TEST(DataServiceAddress, LogsShowTheAddressWithoutItsQueryOrFragment) {
  // The text is cut at the first ? or #, and an address with neither comes back whole.
  EXPECT_EQ(DataServiceAddress::ForLog("https://h/p?token=t&b=1"), "https://h/p");
  EXPECT_EQ(DataServiceAddress::ForLog("https://h/p#t"), "https://h/p");
  EXPECT_EQ(DataServiceAddress::ForLog("https://h/p"), "https://h/p");
  EXPECT_EQ(DataServiceAddress::ForLog(""), "");
}

}  // namespace
