/*
 * Runs HTTP GETs without blocking, by stepping curl's multi handle on each poll(). get() files a
 * Transfer in a map under a new id, and curl's handle carries a pointer back to it, so onBody can
 * fill the body and poll() can find the request once curl reports it done. Requests refused at the
 * start enter the same map already marked finished, so they too are answered from poll(). An entry
 * must give up its curl handle through release() before it is destroyed.
 */
#include "device/http.h"

#include <curl/curl.h>

#include <mutex>
#include <vector>

#include "device/text.h"

namespace device {

// Curl holds raw pointers to this object and its errbuf while `easy` is set, so it lives behind a
// unique_ptr and keeps one address.
struct CurlHttp::Transfer {
  RequestId id = 0;
  CURL* easy = nullptr;  // null once finished, or for a request refused before it started
  std::function<void(const Reply&)> done;
  std::string body;
  std::size_t cap = 0;
  bool overCap = false;
  bool finished = false;  // `reply` holds the outcome, to be delivered
  Reply reply;
  char errbuf[CURL_ERROR_SIZE] = {};
};

namespace {

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t onBody(char* data, std::size_t size, std::size_t n, void* user) {
  auto* t = static_cast<CurlHttp::Transfer*>(user);
  std::size_t len = size * n;
  // The body never grows past cap, so the subtraction cannot wrap. With cap 100 and 90 bytes held,
  // a chunk of 10 fits and one of 11 aborts.
  if (len > t->cap - t->body.size()) {
    t->overCap = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, len);
  return len;
}


}  // namespace

bool httpAddress(std::string_view url) {
  return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

CurlHttp::CurlHttp(HttpLimits limits) : limits_(limits) {
  globalInit();
  multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  // Handles must leave the multi handle before it is cleaned up; unanswered requests end without
  // their callback.
  for (auto& [id, t] : transfers_) release(*t);
  transfers_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttp::release(Transfer& t) {
  if (!t.easy) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  t.easy = nullptr;
}

RequestId CurlHttp::get(const std::string& url, std::function<void(const Reply&)> done) {
  auto t = std::make_unique<Transfer>();
  t->id = next_++;
  t->done = std::move(done);
  t->cap = limits_.maxBodyBytes;
  auto refuse = [&t](std::string why) {
    t->finished = true;
    t->reply.error = std::move(why);
  };
  if (!httpAddress(url)) {
    refuse("not an http or https address: " + url);
  } else if (!multi_ || !(t->easy = curl_easy_init())) {
    refuse("cannot start a transfer");
  } else {
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    // Refuses a body by its announced length; onBody still counts, for one sent without a length.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
    // CURLOPT_NOSIGNAL stays off: names resolve on curl's own resolver thread, and curl then
    // keeps a peer's close from raising SIGPIPE during its calls.
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
      // The handle never joined multi_, so it is freed directly and not through release().
      curl_easy_cleanup(e);
      t->easy = nullptr;
      refuse("cannot start a transfer");
    }
  }
  RequestId id = t->id;
  transfers_.emplace(id, std::move(t));
  return id;
}

void CurlHttp::drop(RequestId id) {
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  release(*it->second);
  transfers_.erase(it);
}

void CurlHttp::poll() {
  if (polling_) return;  // a callback polling again
  polling_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{polling_};
  if (multi_) {
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
      if (m->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
      if (!t) continue;
      Reply& r = t->reply;
      curl_easy_getinfo(m->easy_handle, CURLINFO_RESPONSE_CODE, &r.status);
      CURLcode code = m->data.result;
      // An abort by onBody comes back as a plain write error, so overCap is tested first to give
      // the real reason.
      if (t->overCap || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "the body is larger than " + std::to_string(t->cap) + " bytes";
      } else if (code != CURLE_OK) {
        r.error = t->errbuf[0] ? t->errbuf : curl_easy_strerror(code);
      } else if (r.status < 200 || r.status > 299) {
        r.error = "HTTP status " + std::to_string(r.status);
      } else {
        r.ok = true;
        r.body = std::move(t->body);
      }
      t->finished = true;
      // Removing the handle invalidates m, so the result has to be read before this.
      release(*t);
    }
  }
  // In request order; a callback may get, drop or poll (a nested poll does nothing), and a
  // request dropped by an earlier callback is not delivered.
  std::vector<RequestId> ids;
  for (auto& [id, t] : transfers_)
    if (t->finished) ids.push_back(id);
  for (RequestId id : ids) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) continue;
    // Moved out and erased before the call, so the callback can drop its own id or start requests
    // without touching this entry. If it throws, the remaining finished requests wait for the next
    // poll.
    auto done = std::move(it->second->done);
    Reply reply = std::move(it->second->reply);
    transfers_.erase(it);
    if (done) done(reply);
  }
}

}  // namespace device
