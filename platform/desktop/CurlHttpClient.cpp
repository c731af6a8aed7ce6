/*
 * Sends requests through one libcurl multi handle that a worker thread drives. Send builds a
 * Transfer on the caller's thread and queues it under a mutex; the worker moves it to a list of
 * its own, runs it, and posts the answer with its callback to the runtime's main-thread mailbox.
 * Once queued, a transfer belongs to the worker alone, so the mutex guards just the queue.
 */
#include "platform/desktop/CurlHttpClient.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/Runtime.h"

using namespace engine;

namespace platform {
namespace {

using Done = std::function<void(HttpResponse)>;

/// One request on its way.
class Transfer {
public:
    Transfer(const HttpRequest& request, Done done) : done(std::move(done)) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "https");
        // A setting that names only a host must not send tokens in the clear.
        Set(CURLOPT_DEFAULT_PROTOCOL, "https");
        // The limit covers the whole transfer: 30 seconds become 30000. To libcurl, 0 means no
        // limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        // Keeps libcurl from using signals for its timeouts, which do not suit a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise dropping a transfer waits for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this address, so a transfer must not move once it is built. std::list
        // ensures that: a splice relinks its nodes and leaves them where they are.
        Set(CURLOPT_WRITEDATA, this);
        // GET is libcurl's default. A body or form given with it is not sent.
        if (request.method == HttpMethod::Get) return;

        if (request.form.empty()) {
            SetBody(request);
        } else {
            SetForm(request.form);
        }
        // A body or a form has made this a POST by now; this changes the method's name and keeps
        // what is sent.
        if (request.method == HttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
    }

    CURL* Handle() const { return easy.get(); }

    /// The work that hands the answer to the caller.
    std::function<void()> Finish(CURLcode result) {
        // A transport error takes precedence over the status. A status of 404 or 304 gives an
        // error such as "HTTP status 404", and the body received is still handed over.
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (status < 200 || status > 299) {
            response.error = fmt::format("HTTP status {}", status);
        }
        // The closure owns the callback and the answer, because the worker erases the transfer
        // right after posting it. Finish can therefore be called just once.
        return [done = std::move(done), response = std::move(response)] { done(response); };
    }

private:
    // 16 MiB, or 16,777,216 bytes.
    static constexpr std::size_t kLargestAnswer = 16 << 20;

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->response.body;
        // Taking fewer bytes than were offered makes libcurl abort the transfer with a write
        // error. An answer of exactly the limit passes; one byte more fails.
        if (body.size() + count > kLargestAnswer) return 0;
        body.append(bytes, count);
        return count;
    }

    // curl_easy_setopt is variadic and converts nothing, so numbers must arrive as long: hence the
    // casts and 1L.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }

    void SetBody(const HttpRequest& request) {
        // The size must be set before the copy: libcurl then copies that many bytes, zeros
        // included, instead of stopping at the first zero. The copy lets the request go before the
        // transfer ends.
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        const std::string type = request.contentType.empty() ? "application/octet-stream" : request.contentType;
        // libcurl does not copy this list, so the transfer owns it until the handle is cleaned up.
        headers.reset(curl_slist_append(nullptr, ("Content-Type: " + type).c_str()));
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void SetForm(const std::vector<FormField>& fields) {
        form.reset(curl_mime_init(Handle()));
        for (const FormField& field : fields) {
            curl_mimepart* part = curl_mime_addpart(form.get());
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
            if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
            if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
        }
        Set(CURLOPT_MIMEPOST, form.get());
    }

    Done done;
    HttpResponse response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, curl_mime_free};
    // Declared last and so cleaned up first, while the headers and the form that it points to
    // still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

class CurlHttpClient::Worker {
public:
    /// `prepare` sees the new transfer before this thread does.
    void Add(const HttpRequest& request, Done done, const std::function<void(CURL*)>& prepare) {
        // Built in a list of its own, so that the set-up and `prepare` run without holding the
        // mutex.
        std::list<Transfer> arrival;
        prepare(arrival.emplace_back(request, std::move(done)).Handle());
        const std::scoped_lock lock(mutex);
        arrivals.splice(arrivals.end(), arrival);
        curl_multi_wakeup(multi.get());
    }

private:
    static constexpr int kIdleMilliseconds = 10'000;

    void Run(const std::stop_token& stop) {
        // Ends the poll early when a stop is requested; otherwise destroying the worker could take
        // up to ten seconds.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        while (!stop.stop_requested()) {
            AdmitArrivals();
            int running = 0;
            curl_multi_perform(multi.get(), &running);
            PostAnswers();
            // A wake-up that comes before the poll makes it return at once, so a request queued
            // since AdmitArrivals is not left waiting.
            curl_multi_poll(multi.get(), nullptr, 0, kIdleMilliseconds, nullptr);
        }
        // Handles must leave the multi handle before they are cleaned up. The callbacks of these
        // transfers are not called.
        for (const Transfer& transfer : transfers) curl_multi_remove_handle(multi.get(), transfer.Handle());
    }

    void AdmitArrivals() {
        const std::scoped_lock lock(mutex);
        for (const Transfer& transfer : arrivals) curl_multi_add_handle(multi.get(), transfer.Handle());
        transfers.splice(transfers.end(), arrivals);
    }

    void PostAnswers() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
            const auto transfer = std::ranges::find(transfers, message->easy_handle, &Transfer::Handle);
            // Finish reads the result before the handle is removed, since the removal invalidates
            // the message.
            mainThread.Post(transfer->Finish(message->data.result));
            curl_multi_remove_handle(multi.get(), transfer->Handle());
            transfers.erase(transfer);
        }
    }

    // Read as the worker is built, on the thread that sends the first request, so a runtime must
    // be current there.
    Mailbox mainThread = Runtime::Current().MainThread();
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex;
    std::list<Transfer> arrivals; ///< Under the mutex.
    std::list<Transfer> transfers; ///< The thread's own.
    // Declared last: it starts once the members it uses exist, and is stopped and joined before
    // they are destroyed.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

CurlHttpClient::CurlHttpClient() = default;
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::Send(HttpRequest request, Done done) {
    if (!worker) {
        // Once per process, however many clients there are, and before the first handle is made.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        worker = std::make_unique<Worker>();
    }
    worker->Add(request, std::move(done), [&](CURL* handle) { Prepare(handle, request); });
}

} // namespace platform
