#include "MemoryStore.h"

#include "MemorySchema.h"

#include "core/FileStamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>

using namespace LearningMemory;

namespace {

// SQLite's primary result codes that mean the file is not a sound database.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

QString dayText(const QDate &day)
{
    return day.toString(Qt::ISODate);
}

QDate dayFromText(const QVariant &value)
{
    return QDate::fromString(value.toString(), Qt::ISODate);
}

// A text as a JSON string, appended to `json`: the runs between the characters that need a
// backslash go in whole, which keeps building the text of a large list a small part of its read.
void appendJsonString(QString &json, QStringView text)
{
    json += QLatin1Char('"');
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        json += text.sliced(run, i - run);
        if (c < 0x20) {
            json += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        } else {
            json += QLatin1Char('\\');
            json += QChar(c);
        }
        run = i + 1;
    }
    json += text.sliced(run);
    json += QLatin1Char('"');
}

// The keys as one JSON array of [german, direction, english] triples, which SQLite unpacks with
// json_each in a single statement: far cheaper than one insert per key.
QString keysJson(const QList<CardKey> &keys)
{
    static const QString germanToEnglish = QStringLiteral(",\"%1\",")
        .arg(MemorySchema::directionText(Direction::GermanToEnglish));
    static const QString englishToGerman = QStringLiteral(",\"%1\",")
        .arg(MemorySchema::directionText(Direction::EnglishToGerman));
    qsizetype size = 2;
    for (const CardKey &key : keys)
        size += key.german.size() + key.english.size() + 16;
    QString json;
    json.reserve(size);
    json += QLatin1Char('[');
    for (qsizetype i = 0; i < keys.size(); ++i) {
        json += i > 0 ? QLatin1String(",[") : QLatin1String("[");
        appendJsonString(json, keys[i].german);
        json += keys[i].direction == Direction::GermanToEnglish ? germanToEnglish
                                                                : englishToGerman;
        appendJsonString(json, keys[i].english);
        json += QLatin1Char(']');
    }
    json += QLatin1Char(']');
    return json;
}

// The whole record of a test; a running one has no end yet.
void prepareTestInsert(QSqlQuery &query, const TestRecord &test)
{
    query.prepare(QStringLiteral("INSERT INTO tests (list_file, started, ended, mode, side, right, "
                                 "wrong, score, maximum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(test.listFile);
    query.addBindValue(test.start.toMSecsSinceEpoch());
    query.addBindValue(test.end.isValid() ? QVariant(test.end.toMSecsSinceEpoch()) : QVariant());
    query.addBindValue(MemorySchema::modeText(test.mode));
    query.addBindValue(MemorySchema::sideText(test.direction));
    query.addBindValue(test.right);
    query.addBindValue(test.wrong);
    query.addBindValue(test.score);
    query.addBindValue(test.maximum);
}

// How the cards table is joined to the list's keys.
const char *const KeyJoin = "cards c ON c.german = k.german AND c.english = k.english"
                            " AND c.direction = k.direction";

} // namespace

QString MemoryStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Kestrelworks/Wortello/memory.sqlite");
}

MemoryStore::MemoryStore(QString path, Clock clock, Reporter reporter)
    : m_path(std::move(path)), m_clock(std::move(clock)), m_reporter(std::move(reporter))
{
    static std::atomic<int> serial{0};
    m_connection = QStringLiteral("wortello-memory-%1").arg(++serial);
}

MemoryStore::~MemoryStore()
{
    close();
}

QDateTime MemoryStore::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

QSqlDatabase MemoryStore::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

void MemoryStore::close()
{
    if (QSqlDatabase::contains(m_connection)) {
        {
            QSqlDatabase db = database();
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = false;
    m_listKeysValid = false;
    m_listKeys.clear();
}

bool MemoryStore::exec(QSqlQuery &query)
{
    if (query.exec())
        return true;
    m_lastError = query.lastError().text();
    return false;
}

bool MemoryStore::exec(const QString &statement)
{
    QSqlQuery query(database());
    const bool done = query.exec(statement);
    if (!done)
        m_lastError = query.lastError().text();
    return done;
}

bool MemoryStore::isDamage(const QSqlQuery &query) const
{
    const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

void MemoryStore::fault(const QString &message)
{
    m_status = message;
    if (m_faultSaid)
        return;
    m_faultSaid = true;
    if (m_reporter)
        m_reporter(message);
}

void MemoryStore::tell(const QString &message)
{
    m_status = message;
    if (m_reporter)
        m_reporter(message);
}

bool MemoryStore::open()
{
    if (m_damaged) {
        m_damaged = false;
        keepAside();
    }
    if (m_open)
        return true;
    if (m_newerVersion)
        return false;
    bool damaged = false;
    if (openOnce(damaged))
        return true;
    if (damaged && keepAside()) {
        damaged = false;
        if (openOnce(damaged))
            return true;
    }
    if (!m_newerVersion)
        fault(QStringLiteral("Wortello cannot open its learning memory %1: %2. Tests go on, but "
                             "what you answer is kept only until Wortello closes.")
                  .arg(QDir::toNativeSeparators(m_path), m_lastError));
    return false;
}

bool MemoryStore::openOnce(bool &damaged)
{
    close();
    const QFileInfo file(m_path);
    if (!QDir().mkpath(file.absolutePath())) {
        m_lastError = QStringLiteral("its folder cannot be made");
        return false;
    }
    bool connected = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(m_path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        connected = db.open();
        if (!connected)
            m_lastError = db.lastError().text();
    }
    if (!connected || !setUp(damaged)) {
        close();
        return false;
    }
    const FileStamp opened = FileStamp::of(m_path);
    m_device = opened.device;
    m_inode = opened.inode;
    m_open = true;
    return true;
}

// Everything from the first look at the file to its current version, on an open connection.
bool MemoryStore::setUp(bool &damaged)
{
    const auto fail = [&](const QSqlQuery &query) {
        m_lastError = query.lastError().text();
        damaged = isDamage(query);
        return false;
    };
    QSqlQuery query(database());
    // Reading the schema is the first touch of the file's pages: garbage fails here.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return fail(query);
    query.finish();
    // A file of a newer program is left exactly as it is, not even switched to its log.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return fail(query);
    if (query.value(0).toInt() > MemorySchema::currentVersion()) {
        m_newerVersion = true;
        fault(QStringLiteral("The learning memory %1 was written by a newer Wortello; this one "
                             "leaves it untouched. Tests go on, but what you answer is not kept.")
                  .arg(QDir::toNativeSeparators(m_path)));
        return false;
    }
    query.finish();
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !query.next())
        return fail(query);
    if (query.value(0).toString() != QLatin1String("wal")) {
        m_lastError = QStringLiteral("it cannot keep a write-ahead log");
        return false;
    }
    query.finish();
    // In WAL mode NORMAL survives any crash of the program; only a power cut can take the last
    // answers back, and never the database itself.
    if (!query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return fail(query);
    // A truncated file shows only when its missing pages are read, so every page is looked at
    // once: some 70 ms for a year of answers on the largest list, after the window is on screen.
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")) || !query.next())
        return fail(query);
    if (query.value(0).toString() != QLatin1String("ok")) {
        m_lastError = query.value(0).toString();
        damaged = true;
        return false;
    }
    query.finish();

    // One instance sets up or upgrades at a time; the other waits and then finds it done.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail(query);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return fail(query);
    int version = query.value(0).toInt();
    query.finish();
    if (version > MemorySchema::currentVersion()) {
        // A newer program upgraded it between our two looks.
        exec(QStringLiteral("ROLLBACK"));
        m_lastError = QStringLiteral("a newer Wortello is writing it");
        return false;
    }
    // A step that fails takes the whole upgrade back: the file stays at the version it had.
    const auto rollBack = [&](const QSqlQuery &failed) {
        m_lastError = failed.lastError().text();
        exec(QStringLiteral("ROLLBACK"));
        return false;
    };
    for (; version < MemorySchema::currentVersion(); ++version) {
        for (const QString &statement : MemorySchema::steps()[size_t(version)]) {
            if (!query.exec(statement)) {
                damaged = isDamage(query);
                return rollBack(query);
            }
        }
        if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1)))
            return rollBack(query);
    }
    if (!query.exec(QStringLiteral("COMMIT")))
        return rollBack(query);
    // `pos` is where the key stands in the list (its first place, for a key listed twice), so
    // a read hands back numbers only and needs no look-up of its own.
    if (!query.exec(QStringLiteral("CREATE TEMP TABLE list_keys (german TEXT NOT NULL, "
                                   "english TEXT NOT NULL, direction TEXT NOT NULL, "
                                   "pos INTEGER NOT NULL, "
                                   "PRIMARY KEY (german, english, direction)) WITHOUT ROWID")))
        return fail(query);
    return true;
}

bool MemoryStore::keepAside()
{
    close();
    const QString day = now().date().toString(Qt::ISODate);
    QString aside = m_path + QStringLiteral(".corrupt-") + day;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal")); ++n)
        aside = m_path + QStringLiteral(".corrupt-%1-%2").arg(day).arg(n);
    if (!QFile::rename(m_path, aside)) {
        m_lastError = QStringLiteral("it is damaged and cannot be moved aside");
        return false;
    }
    // The log belongs to the damaged file: it goes with it, under the name SQLite would look for.
    const QString wal = m_path + QStringLiteral("-wal");
    if (QFileInfo::exists(wal))
        QFile::rename(wal, aside + QStringLiteral("-wal"));
    QFile::remove(m_path + QStringLiteral("-shm"));
    tell(QStringLiteral("The learning memory %1 was damaged. It is kept as %2, and Wortello has "
                        "started a new one.")
             .arg(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(aside)));
    return true;
}

// A file removed while it is open lives on in the open connection; writing on would only add to
// a file nobody can find. It is written back under its name from the connection first.
bool MemoryStore::checkFileStillThere()
{
    const FileStamp current = FileStamp::of(m_path);
    if (current.exists) {
        if (current.device == m_device && current.inode == m_inode)
            return true;
        // Another file took its place (a backup put back, say): that one is the learner's now.
        close();
        return open();
    }
    const QString restored = m_path + QStringLiteral(".restore");
    QFile::remove(restored);
    bool copied = QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (copied) {
        QSqlQuery query(database());
        query.prepare(QStringLiteral("VACUUM INTO ?"));
        query.addBindValue(restored);
        copied = exec(query);
    }
    close();
    copied = copied && QFile::rename(restored, m_path);
    if (!copied)
        QFile::remove(restored);
    if (!open())
        return false;
    tell(copied ? QStringLiteral("The learning memory %1 was removed while Wortello was running. "
                                 "It has been written again with all it held; to start afresh, "
                                 "remove it while Wortello is closed.")
                      .arg(QDir::toNativeSeparators(m_path))
                : QStringLiteral("The learning memory %1 was removed while Wortello was running, "
                                 "and what it held could not be written again. Wortello has "
                                 "started a new one.")
                      .arg(QDir::toNativeSeparators(m_path)));
    return true;
}

bool MemoryStore::ensureOpenForWrite()
{
    if (!open())
        return false;
    return checkFileStillThere();
}

qint64 MemoryStore::beginTest(const TestRecord &test)
{
    if (!ensureOpenForWrite())
        return 0;
    QSqlQuery query(database());
    prepareTestInsert(query, test);
    if (!exec(query)) {
        fault(QStringLiteral("Wortello cannot write its learning memory %1: %2. Tests go on; "
                             "what you answer is kept and written as soon as that works again.")
                  .arg(QDir::toNativeSeparators(m_path), m_lastError));
        return 0;
    }
    workedAgain();
    return query.lastInsertId().toLongLong();
}

bool MemoryStore::recordReview(const ReviewRecord &review, const CardRecord &after)
{
    return writeAll(PendingReview{review, after});
}

bool MemoryStore::finishTest(const TestRecord &test)
{
    return writeAll(test);
}

// Earlier answers that are still waiting go first, so the file keeps the order they were given.
bool MemoryStore::writeAll(Pending item)
{
    if (int(m_pending.size()) >= MaxPendingAnswers)
        m_pending.erase(m_pending.begin());
    m_pending.push_back(std::move(item));
    if (!ensureOpenForWrite())
        return false;
    size_t done = 0;
    bool retried = false;
    while (done < m_pending.size()) {
        const Outcome outcome = write(m_pending[done]);
        if (outcome == Outcome::Written) {
            ++done;
            continue;
        }
        if (outcome == Outcome::Damaged && !retried && keepAside() && open()) {
            retried = true;
            continue;
        }
        break;
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + qsizetype(done));
    if (!m_pending.empty()) {
        fault(QStringLiteral("Wortello cannot write its learning memory %1: %2. Tests go on; "
                             "what you answer is kept and written as soon as that works again.")
                  .arg(QDir::toNativeSeparators(m_path), m_lastError));
        return false;
    }
    workedAgain();
    return true;
}

MemoryStore::Outcome MemoryStore::write(const Pending &item)
{
    if (const auto *review = std::get_if<PendingReview>(&item))
        return writeReview(*review);
    return writeTest(std::get<TestRecord>(item));
}

MemoryStore::Outcome MemoryStore::writeReview(const PendingReview &item)
{
    QSqlQuery query(database());
    const auto failed = [&] {
        m_lastError = query.lastError().text();
        const Outcome outcome = isDamage(query) ? Outcome::Damaged : Outcome::Failed;
        query.finish();
        QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
        return outcome;
    };
    // IMMEDIATE takes the write lock at once: a second instance writing at the same moment is
    // waited for, never turned away half-way.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failed();
    const CardRecord &after = item.after;
    query.prepare(QStringLiteral(
        "INSERT INTO cards (german, english, direction, stability, difficulty, reps, lapses, "
        "first_review, last_review, due) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (german, english, direction) DO UPDATE SET stability = excluded.stability, "
        "difficulty = excluded.difficulty, reps = excluded.reps, lapses = excluded.lapses, "
        "last_review = excluded.last_review, due = excluded.due RETURNING id"));
    query.addBindValue(after.key.german);
    query.addBindValue(after.key.english);
    query.addBindValue(MemorySchema::directionText(after.key.direction));
    query.addBindValue(after.state.stability);
    query.addBindValue(after.state.difficulty);
    query.addBindValue(after.state.reps);
    query.addBindValue(after.state.lapses);
    query.addBindValue(dayText(item.review.time.date()));
    query.addBindValue(dayText(after.lastReview));
    query.addBindValue(dayText(after.due));
    if (!query.exec() || !query.next())
        return failed();
    const qint64 card = query.value(0).toLongLong();
    query.finish();
    // A test kept in a file that has since been replaced is no longer there to point at.
    query.prepare(QStringLiteral("INSERT INTO reviews (card, time, rating, elapsed_days, seconds, "
                                 "mistake, test) VALUES (?, ?, ?, ?, ?, ?, "
                                 "(SELECT id FROM tests WHERE id = ?))"));
    query.addBindValue(card);
    query.addBindValue(item.review.time.toMSecsSinceEpoch());
    query.addBindValue(int(item.review.rating));
    query.addBindValue(item.review.elapsedDays);
    query.addBindValue(item.review.seconds);
    query.addBindValue(item.review.mistakeKind.isNull() ? QString(QLatin1String(""))
                                                        : item.review.mistakeKind);
    query.addBindValue(item.review.testId);
    if (!query.exec())
        return failed();
    if (!query.exec(QStringLiteral("COMMIT")))
        return failed();
    return Outcome::Written;
}

MemoryStore::Outcome MemoryStore::writeTest(const TestRecord &test)
{
    QSqlQuery query(database());
    const auto failed = [&] {
        m_lastError = query.lastError().text();
        return isDamage(query) ? Outcome::Damaged : Outcome::Failed;
    };
    if (test.id > 0) {
        query.prepare(QStringLiteral("UPDATE tests SET ended = ?, right = ?, wrong = ?, score = ?, "
                                     "maximum = ? WHERE id = ?"));
        query.addBindValue(test.end.isValid() ? QVariant(test.end.toMSecsSinceEpoch()) : QVariant());
        query.addBindValue(test.right);
        query.addBindValue(test.wrong);
        query.addBindValue(test.score);
        query.addBindValue(test.maximum);
        query.addBindValue(test.id);
        if (!query.exec())
            return failed();
        if (query.numRowsAffected() > 0)
            return Outcome::Written;
    }
    // The test's start could not be kept, or its file was replaced since: the whole record.
    prepareTestInsert(query, test);
    return query.exec() ? Outcome::Written : failed();
}

// A damaged file found by a read is kept aside at the next call, once this read's statement has
// let go of the connection.
void MemoryStore::readFailed(const QSqlQuery &query)
{
    m_lastError = query.lastError().text();
    if (isDamage(query)) {
        m_damaged = true;
        return;
    }
    fault(QStringLiteral("Wortello cannot read its learning memory %1: %2.")
              .arg(QDir::toNativeSeparators(m_path), m_lastError));
}

// The connection's temporary table holds the keys of the list last asked about; the same list
// again (the usual case: the due count after every answer) costs nothing.
bool MemoryStore::useListKeys(const QList<CardKey> &keys)
{
    if (m_listKeysValid && m_listKeys == keys)
        return true;
    m_listKeysValid = false;
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("DELETE FROM temp.list_keys"))) {
        readFailed(query);
        return false;
    }
    // In the table's own order the inserts cost less, and so does every read that walks it
    // afterwards; a key listed twice comes first at its first place, which it keeps.
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO temp.list_keys (german, direction, "
                                 "english, pos) SELECT json_extract(value, '$[0]'), "
                                 "json_extract(value, '$[1]'), json_extract(value, '$[2]'), key "
                                 "FROM json_each(?) ORDER BY 1, 3, 2, 4"));
    query.addBindValue(keysJson(keys));
    if (!query.exec()) {
        readFailed(query);
        return false;
    }
    m_listKeysRepeated = query.numRowsAffected() != keys.size();
    m_listKeys = keys;
    m_listKeysValid = true;
    return true;
}

QList<CardRecord> MemoryStore::cards(const QList<CardKey> &keys)
{
    QList<CardRecord> records;
    records.reserve(keys.size());
    for (const CardKey &key : keys)
        records.append(CardRecord{key, {}, {}, {}});
    if (keys.isEmpty() || !open() || !useListKeys(keys))
        return records;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // Numbers only, as far as they go: a day written as this store writes it comes as its
    // Julian day number; any other text (a hand edit) comes as it is and is read as before.
    if (!query.exec(QStringLiteral("SELECT k.pos, c.stability, c.difficulty, c.reps, c.lapses, "
                                   "iif(date(julianday(c.last_review)) = c.last_review, "
                                   "CAST(julianday(c.last_review) + 0.5 AS INTEGER), "
                                   "c.last_review), "
                                   "iif(date(julianday(c.due)) = c.due, "
                                   "CAST(julianday(c.due) + 0.5 AS INTEGER), c.due) "
                                   "FROM temp.list_keys k JOIN %1")
                        .arg(QLatin1String(KeyJoin)))) {
        readFailed(query);
        return records;
    }
    const auto day = [](const QVariant &value) {
        return value.typeId() == QMetaType::LongLong ? QDate::fromJulianDay(value.toLongLong())
                                                     : dayFromText(value);
    };
    while (query.next()) {
        const qint64 pos = query.value(0).toLongLong();
        if (pos < 0 || pos >= records.size())
            continue;
        CardRecord &record = records[pos];
        record.state.stability = query.value(1).toDouble();
        record.state.difficulty = query.value(2).toDouble();
        record.state.reps = query.value(3).toInt();
        record.state.lapses = query.value(4).toInt();
        record.lastReview = day(query.value(5));
        record.due = day(query.value(6));
    }
    // A key listed twice gets the same record twice.
    if (m_listKeysRepeated) {
        QHash<CardKey, qsizetype> first;
        first.reserve(keys.size());
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const auto found = first.constFind(keys[i]);
            if (found == first.cend())
                first.insert(keys[i], i);
            else
                records[i] = records[*found];
        }
    }
    return records;
}

int MemoryStore::dueCount(const QList<CardKey> &keys, const QDate &day)
{
    if (keys.isEmpty() || !open() || !useListKeys(keys))
        return 0;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT count(*) FROM temp.list_keys k JOIN %1 "
                                 "WHERE c.reps > 0 AND c.due <= ?").arg(QLatin1String(KeyJoin)));
    query.addBindValue(dayText(day));
    if (!query.exec() || !query.next()) {
        readFailed(query);
        return 0;
    }
    return query.value(0).toInt();
}

int MemoryStore::newCardsStartedOn(const QDate &day)
{
    if (!open())
        return 0;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT count(*) FROM cards WHERE first_review = ?"));
    query.addBindValue(dayText(day));
    if (!query.exec() || !query.next()) {
        readFailed(query);
        return 0;
    }
    return query.value(0).toInt();
}

Progress MemoryStore::progress(const QString &listFile, const QList<CardKey> &keys,
                               const QDate &today)
{
    Progress progress;
    progress.duePerDay = QList<int>(DuePerDayCount, 0);
    if (!open() || (!keys.isEmpty() && !useListKeys(keys)))
        return progress;
    const QString join = QLatin1String(KeyJoin);
    QSqlQuery query(database());
    query.setForwardOnly(true);
    const auto run = [&](const QString &text, const QVariantList &values) {
        query.prepare(text);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (query.exec())
            return true;
        readFailed(query);
        return false;
    };

    if (!keys.isEmpty()) {
        if (!run(QStringLiteral("SELECT count(*), coalesce(sum(c.reps > 0 AND c.stability < ?), 0), "
                                "coalesce(sum(c.reps > 0 AND c.stability >= ?), 0) "
                                "FROM temp.list_keys k LEFT JOIN %1").arg(join),
                 {KnownStability, KnownStability})
            || !query.next())
            return progress;
        progress.learningCards = query.value(1).toInt();
        progress.knownCards = query.value(2).toInt();
        progress.newCards = query.value(0).toInt() - progress.learningCards - progress.knownCards;

        if (!run(QStringLiteral("SELECT max(c.due, ?), count(*) FROM temp.list_keys k JOIN %1 "
                                "WHERE c.reps > 0 AND c.due < ? GROUP BY 1").arg(join),
                 {dayText(today), dayText(today.addDays(DuePerDayCount))}))
            return progress;
        while (query.next()) {
            const qint64 offset = today.daysTo(dayFromText(query.value(0)));
            if (offset >= 0 && offset < DuePerDayCount)
                progress.duePerDay[offset] += query.value(1).toInt();
        }

        if (!run(QStringLiteral("SELECT r.mistake, count(*) FROM temp.list_keys k JOIN %1 "
                                "JOIN reviews r ON r.card = c.id AND r.rating < 3 "
                                "GROUP BY r.mistake ORDER BY 2 DESC, 1").arg(join), {}))
            return progress;
        while (query.next())
            progress.mistakes.append({query.value(0).toString(), query.value(1).toInt()});

        // Most wrong answers first; of two as often wrong, the one asked fewer times.
        // The wrong answers are counted per card once, from their own index, before the join.
        if (!run(QStringLiteral("WITH w AS MATERIALIZED (SELECT card, count(*) AS n FROM reviews "
                                "WHERE rating < 3 GROUP BY card) "
                                "SELECT c.german, c.english, coalesce(sum(w.n), 0) AS wrong, "
                                "sum(c.reps) FROM temp.list_keys k JOIN %1 "
                                "LEFT JOIN w ON w.card = c.id GROUP BY c.german, c.english "
                                "HAVING wrong > 0 ORDER BY 3 DESC, 4, 1, 2 LIMIT ?")
                     .arg(join),
                 {HardestPairCount}))
            return progress;
        while (query.next())
            progress.hardest.append({query.value(0).toString(), query.value(1).toString(),
                                     query.value(2).toInt(), query.value(3).toInt(), {}});
        for (HardPair &pair : progress.hardest) {
            if (!run(QStringLiteral("SELECT r.mistake FROM temp.list_keys k JOIN %1 "
                                    "JOIN reviews r ON r.card = c.id AND r.rating < 3 "
                                    "WHERE c.german = ? AND c.english = ? AND r.mistake <> '' "
                                    "GROUP BY r.mistake ORDER BY count(*) DESC, 1 LIMIT 1")
                         .arg(join),
                     {pair.german, pair.english}))
                return progress;
            if (query.next())
                pair.commonMistake = query.value(0).toString();
        }
    }

    if (!run(QStringLiteral("SELECT id, started, ended, mode, side, right, wrong, score, maximum "
                            "FROM tests WHERE list_file = ? AND ended IS NOT NULL "
                            "ORDER BY started, id"),
             {listFile}))
        return progress;
    while (query.next()) {
        TestRecord test;
        test.id = query.value(0).toLongLong();
        test.listFile = listFile;
        test.start = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong());
        test.end = QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong());
        test.mode = MemorySchema::modeFromText(query.value(3).toString());
        test.direction = MemorySchema::directionFromSide(query.value(4).toString());
        test.right = query.value(5).toInt();
        test.wrong = query.value(6).toInt();
        test.score = query.value(7).toInt();
        test.maximum = query.value(8).toInt();
        progress.tests.append(test);
    }
    return progress;
}
