#pragma once

// FIFOs laid where the program keeps its own files, and a watch that turns a program blocked on
// one into a failing test instead of a hanging one.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FifoRescue {

inline bool make(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool isFifo(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// While it lives, anything that opens one of the FIFOs for reading and waits there for a writer
// is let go after a grace of a few seconds: a writer opens the FIFO and closes it at once, so
// the reader sees an empty file. rescued() tells whether that was ever needed. The program under
// test must never open such a file at all, so the grace is no measure of its speed.
class Watch
{
public:
    explicit Watch(QStringList fifos) : m_fifos(std::move(fifos)), m_thread([this] { run(); }) {}
    ~Watch()
    {
        m_done = true;
        m_thread.join();
    }
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

    bool rescued() const { return m_rescued; }

private:
    void run()
    {
        using namespace std::chrono;
        const auto grace = steady_clock::now() + seconds(3);
        while (!m_done) {
            std::this_thread::sleep_for(milliseconds(20));
            if (steady_clock::now() < grace)
                continue;
            for (const QString &fifo : m_fifos) {
                // Without a reader waiting this fails at once (ENXIO) and changes nothing.
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_rescued = true;
                    ::close(fd);
                }
            }
        }
    }

    const QStringList m_fifos;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};

} // namespace FifoRescue
