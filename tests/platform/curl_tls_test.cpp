// TLS is verified: a server on this machine with a self-signed certificate (made at test time with the
// openssl program, which also serves it) is refused as a connection error.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/curl_http_client.h"
#include "tests/engine/scratch_folder.h"
#include "tests/platform/local_http_server.h"

extern char** environ;

namespace platform {
namespace {

// Starts `arguments` (the program found on PATH) without a shell, its output dropped; -1 when it cannot.
pid_t Spawn(std::vector<std::string> arguments) {
    // posix_spawnp wants writable char pointers. These point into the strings of the by-value
    // parameter, which live until this function returns and are not changed after this loop.
    std::vector<char*> argv;
    for (std::string& each : arguments) {
        argv.push_back(each.data());
    }
    // The argument array has to end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    // posix_spawnp returns an error number, zero for success, and does not report through errno.
    const int failure = posix_spawnp(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    return failure == 0 ? child : -1;
}

// Blocks until the program ends and is true just when it exited by itself with status 0; a program
// that was killed or could not be started gives false.
bool RunsCleanly(std::vector<std::string> arguments) {
    const pid_t child = Spawn(std::move(arguments));
    int status = -1;
    // The order matters: with a child of -1, waitpid would wait for any child of this process, so
    // that case is ruled out first.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Tells whether something listens on the port of the loopback address by connecting and closing
// again at once.
bool Accepts(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

// `openssl s_server` with a fresh self-signed certificate for 127.0.0.1, answering every request.
class SelfSignedServer {
  public:
    // If the certificate cannot be made, server_ stays -1, Serving gives false and the test is
    // skipped instead of failing.
    explicit SelfSignedServer(const engine::testkit::ScratchFolder& folder) {
        const std::string key = (folder / "key.pem").string();
        const std::string certificate = (folder / "certificate.pem").string();
        // -nodes leaves the key without a passphrase, so nothing waits for input. The address is
        // in subjectAltName, so the name matches and what remains to object to is that no known
        // authority signed it.
        if (!RunsCleanly({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                          "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out",
                          certificate})) {
            return;
        }
        port_ = testkit::SilentServer().Port();  // a free port, given back at once
        server_ = Spawn({"openssl", "s_server", "-quiet", "-www", "-accept", std::to_string(port_), "-cert",
                         certificate, "-key", key});
        // The program needs a moment before it listens; this tries up to 1000 times with 10 ms
        // between, some ten seconds, and does not wait at all if the start failed.
        for (int wait = 0; server_ > 0 && wait < 1000 && !Accepts(port_); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~SelfSignedServer() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            // Collects the ended process, which would otherwise stay as a zombie until the tests
            // exit.
            waitpid(server_, nullptr, 0);
        }
    }
    // A copy would hold the same process id and stop and wait for it a second time.
    SelfSignedServer(const SelfSignedServer&) = delete;
    SelfSignedServer& operator=(const SelfSignedServer&) = delete;

    bool Serving() const { return server_ > 0 && Accepts(port_); }
    std::string Url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    int port_ = 0;
    pid_t server_ = -1;
};

TEST(CurlTlsTest, ASelfSignedCertificateIsRefused) {
    const engine::testkit::ScratchFolder folder;
    // Declared after the folder, so the server is stopped before its key and certificate are
    // removed.
    const SelfSignedServer server(folder);
    if (!server.Serving()) {
        GTEST_SKIP() << "the openssl program cannot make or serve a certificate here";
    }
    CurlHttpClient client;
    const auto request = client.Get(server.Url("/list.json"), HttpBodyKind::List);
    testkit::PollUntilDone(client, *request);
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    // A server that is not reachable is a ConnectionError as well; the word in the message shows
    // that the certificate was the reason.
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
    EXPECT_EQ(request->Body(), "");
}

}  // namespace
}  // namespace platform
