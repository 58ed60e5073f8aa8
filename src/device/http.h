// HTTP GET over libcurl's multi interface, moved on by poll() from the main loop: no threads,
// and every completion is delivered from poll().
#pragma once
#include <cstddef>
#include <map>
#include <memory>

#include "device/services.h"

namespace device {

struct HttpLimits {
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 60'000;
  std::size_t maxBodyBytes = 32u << 20;  // a longer body aborts the transfer
  long maxRedirects = 5;                 // followed only to http and https
};

// Only http and https addresses (any case), the form CurlHttp accepts.
bool httpAddress(std::string_view url);

class CurlHttp : public Http {
 public:
  explicit CurlHttp(HttpLimits limits = {});
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  // Limits apply to requests started afterwards.
  void setLimits(const HttpLimits& l) { limits_ = l; }
  const HttpLimits& limits() const { return limits_; }

  RequestId get(const std::string& url, std::function<void(const Reply&)> done) override;
  void drop(RequestId id) override;
  bool pending() const override { return !transfers_.empty(); }
  void poll() override;

  struct Transfer;  // one request, internal

 private:
  HttpLimits limits_;
  void* multi_ = nullptr;  // CURLM
  RequestId next_ = 1;
  bool polling_ = false;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  void release(Transfer& t);
};

}  // namespace device
