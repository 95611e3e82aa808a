#include "posix_io.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace folivane::store::testing {
namespace {

std::atomic<int> handledSignals{0};

void CountSignal(int) { ++handledSignals; }

// Signals whose handler is installed without SA_RESTART, so that a call blocked when one
// comes returns early (EINTR, or the count moved so far) rather than going on by itself.
class Interrupter {
public:
    Interrupter() {
        struct sigaction action {};
        action.sa_handler = CountSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGUSR1, &action, &old_);
    }
    ~Interrupter() { ::sigaction(SIGUSR1, &old_, nullptr); }
    Interrupter(const Interrupter&) = delete;
    Interrupter& operator=(const Interrupter&) = delete;

    // Signals the thread n times, each once the one before has been handled, unless its
    // call has returned by then.
    void Interrupt(pthread_t thread, int n, const std::atomic<bool>& returned) {
        for (int i = 0; i < n && !returned; ++i) {
            const int before = handledSignals;
            ::pthread_kill(thread, SIGUSR1);
            while (handledSignals == before && !returned) std::this_thread::yield();
        }
    }

private:
    struct sigaction old_ {};
};

struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() { EXPECT_EQ(0, ::pipe(fds)); }
    ~Pipe() {
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    }
    void Close(int end) {
        ::close(fds[end]);
        fds[end] = -1;
    }
};

// Every byte until the writer closes its end, read plainly.
std::string Drain(int fd) {
    std::string all;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) all.append(buffer, static_cast<std::size_t>(got));
    return all;
}

TEST(PosixIo, AReadGoesOnAfterReadsThatBringPartOfTheBytes) {
    // A packet socket hands out one record a read.
    struct Case {
        std::vector<std::string> records;
        std::size_t asked;
        std::string answered;
    };
    const Case cases[] = {
        {{"abc", "defg", "hi"}, 9, "abcdefghi"},
        {{"abc", "defg", "hi"}, 7, "abcdefg"},
        {{"abc", "defg"}, 20, "abcdefg"},  // the writer's end closed: fewer
        {{}, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answered);
        int fds[2];
        ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds));
        for (const std::string& r : c.records) ASSERT_EQ(static_cast<ssize_t>(r.size()), ::write(fds[1], r.data(), r.size()));
        ::shutdown(fds[1], SHUT_WR);
        std::string into(c.asked, '\0');
        into.resize(ReadFully(fds[0], into.data(), into.size()));
        EXPECT_EQ(c.answered, into);
        ::close(fds[0]);
        ::close(fds[1]);
    }
}

TEST(PosixIo, InterruptedReadsAndWritesGoOnUntilEveryByteHasMoved) {
    Interrupter interrupter;
    {
        SCOPED_TRACE("a read waiting for bytes");
        Pipe pipe;
        const std::string bytes = "bytes that come after the signals";
        std::string into(bytes.size(), '\0');
        std::size_t answered = 0;
        std::atomic<bool> returned{false};
        std::thread reader([&] {
            answered = ReadFully(pipe.fds[0], into.data(), into.size());
            returned = true;
        });
        interrupter.Interrupt(reader.native_handle(), 100, returned);
        ASSERT_EQ(static_cast<ssize_t>(bytes.size()), ::write(pipe.fds[1], bytes.data(), bytes.size()));
        reader.join();
        EXPECT_EQ(bytes.size(), answered);
        EXPECT_EQ(bytes, into);
    }
    {
        SCOPED_TRACE("a write waiting for room");
        Pipe pipe;
        std::string bytes(1 << 20, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 / 3);
        std::size_t answered = 0;
        std::atomic<bool> returned{false};
        // Far more than the pipe holds: the writer waits until the bytes are read.
        std::thread writer([&] {
            answered = WriteFully(pipe.fds[1], bytes.data(), bytes.size());
            returned = true;
            pipe.Close(1);
        });
        interrupter.Interrupt(writer.native_handle(), 100, returned);
        const std::string got = Drain(pipe.fds[0]);
        writer.join();
        EXPECT_EQ(bytes.size(), answered);
        EXPECT_TRUE(got == bytes) << got.size() << " of " << bytes.size() << " bytes came";
    }
}

}  // namespace
}  // namespace folivane::store::testing
