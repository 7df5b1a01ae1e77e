#pragma once

#include "core/LearningMemory.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <variant>
#include <vector>

class QSqlQuery;

// The learning memory in an SQLite file of its own, through a Qt SQL connection no one else uses.
// Nothing happens before open(), which the main window calls once it has painted; every other
// call opens on demand, so a store that could not open tries again at the next answer.
//
// A fault never stops a test. It is said once through the reporter (which must not block), and
// not again until the store works once more; an answer that could not be written waits in memory
// and is written, in order, as soon as a write succeeds again. A damaged file is kept aside under
// a dated name and a new store starts; a file removed while the program runs is written again
// from the open connection, with all it held.
class MemoryStore final : public LearningMemory::ReviewSink, public LearningMemory::CardSource
{
public:
    using Clock = std::function<QDateTime()>;
    using Reporter = std::function<void(const QString &message)>;

    // $XDG_DATA_HOME/Kestrelworks/Wortello/memory.sqlite, or its equivalent elsewhere.
    static QString defaultPath();

    // A second instance waits this long for the other's answer to be written.
    static constexpr int BusyTimeoutMs = 2000;
    // Answers kept in memory while the file cannot be written; the oldest go first beyond it.
    static constexpr int MaxPendingAnswers = 100000;

    explicit MemoryStore(QString path = defaultPath(), Clock clock = {}, Reporter reporter = {});
    ~MemoryStore() override;
    MemoryStore(const MemoryStore &) = delete;
    MemoryStore &operator=(const MemoryStore &) = delete;

    // Opens the file, setting it up or bringing it to the current version; true when the store
    // can be used. Cheap once open.
    bool open();
    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }
    // The last message said, for a window that shows it later.
    QString status() const { return m_status; }
    int pendingCount() const { return int(m_pending.size()); }

    qint64 beginTest(const LearningMemory::TestRecord &test) override;
    bool recordReview(const LearningMemory::ReviewRecord &review,
                      const LearningMemory::CardRecord &after) override;
    bool finishTest(const LearningMemory::TestRecord &test) override;

    QList<LearningMemory::CardRecord> cards(const QList<LearningMemory::CardKey> &keys) override;
    int dueCount(const QList<LearningMemory::CardKey> &keys, const QDate &day) override;
    int newCardsStartedOn(const QDate &day) override;
    LearningMemory::Progress progress(const QString &listFile,
                                      const QList<LearningMemory::CardKey> &keys,
                                      const QDate &today) override;

private:
    struct PendingReview
    {
        LearningMemory::ReviewRecord review;
        LearningMemory::CardRecord after;
    };
    using Pending = std::variant<PendingReview, LearningMemory::TestRecord>;
    enum class Outcome { Written, Failed, Damaged };

    bool openOnce(bool &damaged);
    bool setUp(bool &damaged);
    void close();
    QSqlDatabase database() const;
    bool exec(QSqlQuery &query);
    bool exec(const QString &statement);
    bool isDamage(const QSqlQuery &query) const;
    bool keepAside();
    bool checkFileStillThere();
    bool ensureOpenForWrite();
    Outcome write(const Pending &item);
    Outcome writeReview(const PendingReview &item);
    Outcome writeTest(const LearningMemory::TestRecord &test);
    bool writeAll(Pending item);
    bool useListKeys(const QList<LearningMemory::CardKey> &keys);
    void readFailed(const QSqlQuery &query);
    void fault(const QString &message);
    void tell(const QString &message);
    void workedAgain() { m_faultSaid = false; }
    QDateTime now() const;

    QString m_path;
    QString m_connection;
    Clock m_clock;
    Reporter m_reporter;
    bool m_open = false;
    bool m_faultSaid = false;
    bool m_newerVersion = false;
    bool m_damaged = false;
    QString m_status;
    QString m_lastError;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    std::vector<Pending> m_pending;
    QList<LearningMemory::CardKey> m_listKeys; // the keys in the connection's temporary table
    bool m_listKeysValid = false;
    bool m_listKeysRepeated = false; // some key is in m_listKeys more than once
};
