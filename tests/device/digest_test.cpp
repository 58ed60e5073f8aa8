// SHA-256 against the published vectors, and digest comparison.
#include <gtest/gtest.h>

#include "device/services.h"

namespace {

// Digest of "abc" in lower case; the tests below derive their variants from it.
const std::string kAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

TEST(Digest, PublishedVectors) {
  struct Case {
    std::string in, hex;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", kAbc},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(device::sha256Hex(c.in), c.hex) << c.in;
    EXPECT_TRUE(device::digestMatches(c.in, c.hex));
  }
  // Bytes after a zero byte count.
  EXPECT_NE(device::sha256Hex(std::string("abc\0", 4)), kAbc);
}

TEST(Digest, MatchesOnlyAWholeHexDigestInEitherCase) {
  std::string upper = kAbc;
  // The cast to unsigned char matters because toupper is undefined for negative values other than
  // EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(device::digestMatches("abc", upper));
  std::string mixed = kAbc;
  mixed[0] = 'B';
  EXPECT_TRUE(device::digestMatches("abc", mixed));

  std::string wrongLast = kAbc;
  // The true last digit is 'd', so this is still valid hex and differs only at the very end.
  wrongLast.back() = 'e';
  std::string nonHex = kAbc;
  nonHex[10] = 'g';
  // The lengths tried are 0, 63 and 65, then 64 with a leading space, a wrong digit, a non-hex
  // character or an "0x" prefix.
  for (const std::string& d : {std::string(), kAbc.substr(0, 63), kAbc + "0", " " + kAbc.substr(1),
                               wrongLast, nonHex, "0x" + kAbc.substr(2)}) {
    EXPECT_FALSE(device::digestMatches("abc", d)) << d;
  }
  EXPECT_FALSE(device::digestMatches("abd", kAbc));
}

}  // namespace
