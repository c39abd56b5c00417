#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/http/http_client.h"

namespace platform::testkit {

// A cpp-httplib server on 127.0.0.1 and a port of its own, serving on a thread while the test runs.
class LocalHttpServer {
  public:
    LocalHttpServer() = default;
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& routes() { return server_; }

    // Starts serving the routes given so far.
    void Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Stopping a server that has not begun listening does nothing, and it would then listen for ever.
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    void Stop() {
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

inline constexpr std::size_t kHundredMegabytes = 100u * 1024 * 1024;

// The answers a hostile or broken server gives, on `server`:
//   /hop/N           N redirects, then `arrival`
//   /to-file         a redirect to file:///etc/passwd;  /to-ftp: one to ftp:
//   /huge            a body of 100 MB with its length declared
//   /endless-chunks  a chunked body that never ends
//   /sized?bytes=N   a body of N bytes
// `sent` counts the bytes the two large bodies have handed to the connection.
inline void ServeHostileRoutes(httplib::Server& server, std::string arrival, std::atomic<std::size_t>& sent) {
    server.Get(R"(/hop/(\d+))", [arrival](const httplib::Request& request, httplib::Response& response) {
        const int left = std::stoi(request.matches[1]);
        if (left == 0) {
            response.set_content(arrival, "application/json");
        } else {
            response.set_redirect("/hop/" + std::to_string(left - 1));
        }
    });
    server.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
        response.status = 302;
        response.set_header("Location", "file:///etc/passwd");
    });
    server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& response) {
        response.status = 307;
        response.set_header("Location", "ftp://127.0.0.1/config");
    });
    const auto sendPiece = [&sent](httplib::DataSink& sink) {
        const std::string piece(16 * 1024, ' ');
        sent += piece.size();
        return sink.write(piece.data(), piece.size());
    };
    server.Get("/huge", [sendPiece](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(
            kHundredMegabytes, "application/json",
            [sendPiece](std::size_t, std::size_t, httplib::DataSink& sink) { return sendPiece(sink); });
    });
    server.Get("/endless-chunks", [sendPiece](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider(
            "application/json",
            [sendPiece](std::size_t, httplib::DataSink& sink) { return sendPiece(sink); });
    });
    server.Get("/sized", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(std::string(std::stoul(request.get_param_value("bytes")), 'x'), "text/plain");
    });
}

// A socket on 127.0.0.1 that takes connections (the system completes them) and never reads or answers:
// a server that hangs.
class SilentServer {
  public:
    SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 8);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(socket_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    int socket_;
    int port_ = 0;
};

// An address on 127.0.0.1 where nothing listens: a port taken and given back at once.
inline std::string UnusedLocalUrl(const std::string& path) {
    std::string url;
    {
        const SilentServer taken;
        url = taken.Url(path);
    }
    return url;
}

// Polls until the request ends, the way the game polls once per frame. Every request has a time limit,
// so this ends; the bound below only keeps a broken client from hanging the test run.
inline void PollUntilDone(HttpClient& client, const HttpRequest& request) {
    for (int poll = 0; poll < 60'000 && !request.IsDone(); ++poll) {
        client.Poll();
        if (!request.IsDone()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

}  // namespace platform::testkit
