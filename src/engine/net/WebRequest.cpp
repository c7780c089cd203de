/*
 * Downloads a URL with libcurl on a thread of its own and hands the outcome over through a shared
 * future. A WebRequest owns a Transfer, whose thread runs Fetch; Fetch sets the options, Perform
 * drives the transfer, and Download gathers the body. The caller polls without blocking and sees
 * empty strings until the result is ready. A per-run list of weak pointers lets WaitForAll find
 * the transfers without keeping them alive.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <future>
#include <thread>
#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr const char* kProtocols = "http,https";

// An empty error means success; each failure leaves the body empty.
struct Result {
    std::string error;
    std::string body;
};

struct Download {
    std::size_t sizeCap;
    std::string body;
    bool tooLarge = false;

    static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, void* self) {
        auto& download = *static_cast<Download*>(self);
        // Checked before the chunk is stored, so the body never grows past the cap. With a cap of
        // 100 and 90 bytes held, 10 more are taken and 20 are refused. Returning less than the
        // given size makes libcurl fail the transfer.
        download.tooLarge = download.body.size() + size > download.sizeCap;
        if (download.tooLarge) return 0;
        download.body.append(data, size);
        return size;
    }
};

// Gives CURLE_ABORTED_BY_CALLBACK as soon as the stop is requested.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Wakes the poll below from the stopping thread. Declared after `multi`, so it is unregistered
    // before the handle it uses is cleaned up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
    // No message means that the loop ended before the transfer did.
    const CURLcode code = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

Result Fetch(const std::string& url, std::size_t sizeCap, const std::stop_token& stop) {
    Download download{sizeCap};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* easy = owner.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // An abort must not wait for a slow name look-up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Download::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);

    const CURLcode code = Perform(easy, stop);
    // Asked before the code, which for a refused chunk would give just a general write error.
    if (download.tooLarge) return {Format("The answer is larger than {0} bytes", sizeCap)};
    if (code != CURLE_OK) return {curl_easy_strerror(code)};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and fails.
    if (status / 100 != 2) return {Format("HTTP status {0}", status)};
    return {"", std::move(download.body)};
}

}  // namespace

class WebRequest::Transfer {
public:
    Transfer(const std::string& url, std::size_t sizeCap) {
        std::packaged_task<Result(std::stop_token)> task(
            [=](const std::stop_token& stop) { return Fetch(url, sizeCap, stop); });
        result_ = task.get_future();
        // std::jthread passes its own stop token to a callable that takes one, which is how the
        // stop reaches Fetch.
        thread_ = std::jthread(std::move(task));
    }

    bool WaitFor(std::chrono::duration<float> limit) const {
        return result_.wait_for(limit) == std::future_status::ready;
    }
    bool IsDone() const { return WaitFor({}); }
    // Does not block. Both branches are const lvalues, so the reference points into this transfer
    // and lives as long as it does.
    const Result& GetResult() const { return IsDone() ? result_.get() : nothingYet_; }

private:
    Result nothingYet_;
    std::shared_future<Result> result_;
    // Declared last and so destroyed first: the destructor requests a stop and joins, so dropping
    // a transfer waits until Fetch has returned.
    std::jthread thread_;
};

struct WebRequest::Running {
    std::vector<std::weak_ptr<Transfer>> transfers;
};

WebRequest::WebRequest(const std::string& url, std::size_t sizeCap)
    : transfer_(std::make_shared<Transfer>(url, sizeCap)) {
    auto& transfers = PerRun<Running>().transfers;
    // Finished with here rather than in a destructor, so that the list does not grow with each
    // request ever made.
    std::erase_if(transfers, [](const auto& transfer) { return transfer.expired(); });
    transfers.push_back(transfer_);
}

// A request that was moved from has no transfer and must not be asked.
bool WebRequest::IsDone() const {
    return transfer_->IsDone();
}

const std::string& WebRequest::Error() const {
    return transfer_->GetResult().error;
}

const std::string& WebRequest::Body() const {
    return transfer_->GetResult().body;
}

void WebRequest::WaitForAll(std::chrono::duration<float> limit) {
    for (const auto& entry : PerRun<Running>().transfers) {
        if (const auto transfer = entry.lock(); transfer && !transfer->WaitFor(limit)) return;
    }
}

}  // namespace engine
