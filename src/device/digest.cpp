// SHA-256 through libcrypto's EVP interface.
#include <openssl/evp.h>

#include <cctype>
#include <stdexcept>

#include "device/services.h"

namespace device {

std::string sha256Hex(std::string_view bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  // EVP_Digest returns 1 on success. The length check guarantees the 64 characters that
  // digestMatches() indexes.
  if (EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_sha256(), nullptr) != 1 || len != 32)
    throw std::runtime_error("SHA-256 failed");
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(64);
  for (unsigned i = 0; i < len; ++i) {
    // High half first: the byte 0xA5 becomes "a5".
    out.push_back(hex[md[i] >> 4]);
    out.push_back(hex[md[i] & 15]);
  }
  return out;
}

bool digestMatches(std::string_view bytes, std::string_view hexDigest) {
  // A malformed digest counts as a mismatch and is turned away before any hashing.
  if (hexDigest.size() != 64) return false;
  for (char c : hexDigest)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  std::string want = sha256Hex(bytes);
  // sha256Hex() writes lower case, so only the given digest needs folding.
  for (std::size_t i = 0; i < 64; ++i)
    if (std::tolower(static_cast<unsigned char>(hexDigest[i])) != want[i]) return false;
  return true;
}

}  // namespace device
