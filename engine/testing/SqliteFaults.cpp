/*
 * Puts a layer between SQLite and its default VFS that passes file calls on to the real file, or
 * returns a chosen error code instead. The constructor registers the layer as the default, so
 * databases opened afterwards without naming a VFS go through it; files opened earlier do not. The
 * Fail functions set shared variables that the file methods consult on each call. That state is
 * global, so it serves one SqliteFaults at a time.
 */
#include "engine/testing/SqliteFaults.h"

#include <sqlite3.h>

#include <algorithm>

namespace engine::testing {
namespace {

constexpr const char* kVfsName = "brickyard-faults";

// A file of the layer: its methods, then the real file right behind it.
struct FaultyFile {
    // Must stay first: SQLite hands back a sqlite3_file pointer, which Real casts to FaultyFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_vfs* realVfs = nullptr;
// Static, because SQLite keeps the pointer it is given at registration instead of a copy.
sqlite3_vfs faultyVfs{};
sqlite3_io_methods faultyMethods{};
int writeFailure = SQLITE_OK;
int openFailure = SQLITE_OK;
// Writes still let through before writeFailure applies; below 0 when there is no such count.
int writesLeft = -1;

// The failure of the next write or truncation, SQLITE_OK when it goes through.
int NextWriteFailure() {
    // With FailWritesAfter(2, SQLITE_FULL) the count goes 2, 1, 0 over two writes that pass; the
    // third and all later ones return SQLITE_FULL. A count of -1 applies writeFailure at once,
    // which lets writes through while it is SQLITE_OK.
    if (writesLeft <= 0) return writeFailure;
    --writesLeft;
    return SQLITE_OK;
}

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file)->real; }
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Real(file)->pMethods; }

int Close(sqlite3_file* f) { return Methods(f).xClose(Real(f)); }
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Methods(f).xRead(Real(f), data, amount, offset);
}
// A refused write never reaches the real file, so its contents stay as they were.
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    const int failure = NextWriteFailure();
    return failure != SQLITE_OK ? failure : Methods(f).xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    const int failure = NextWriteFailure();
    return failure != SQLITE_OK ? failure : Methods(f).xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) { return Methods(f).xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Methods(f).xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Methods(f).xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Methods(f).xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Methods(f).xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Methods(f).xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Methods(f).xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Methods(f).xDeviceCharacteristics(Real(f)); }
// Growing the shared-memory index writes to its file, which a full disk refuses.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // Looks at the write count without using any of it up. With `extend` at 0 nothing has to grow,
    // so the call goes through even while writes fail.
    if (extend && writeFailure != SQLITE_OK && writesLeft <= 0) return SQLITE_IOERR_SHMSIZE;
    return Methods(f).xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Methods(f).xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Methods(f).xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Methods(f).xShmUnmap(Real(f), deleteFlag); }

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    // SQLite calls xClose after a failed open only if pMethods is set, so it stays null until the
    // real open has succeeded.
    faulty->base.pMethods = nullptr;
    if (openFailure != SQLITE_OK) return openFailure;
    // The real file lives in the same block of memory, right after FaultyFile; the szOsFile set in
    // the constructor makes room for it.
    faulty->real = reinterpret_cast<sqlite3_file*>(faulty + 1);
    const int code = realVfs->xOpen(realVfs, name, faulty->real, flags, outFlags);
    if (code == SQLITE_OK) faulty->base.pMethods = &faultyMethods;
    return code;
}

} // namespace

SqliteFaults::SqliteFaults() {
    realVfs = sqlite3_vfs_find(nullptr);
    // The copy keeps the real functions for deleting, checking and naming files; only xOpen is
    // replaced, and the layer's file methods come in through it.
    faultyVfs = *realVfs;
    faultyVfs.iVersion = std::min(realVfs->iVersion, 2);
    faultyVfs.zName = kVfsName;
    // SQLite allocates this many bytes per open file, so it must cover both parts; with 8-byte
    // pointers the layer adds 16.
    faultyVfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + realVfs->szOsFile;
    faultyVfs.xOpen = Open;
    faultyVfs.pNext = nullptr;
    // Version 2 includes the shared-memory methods that WAL mode needs but not memory-mapped
    // fetches, so SQLite does not call the two null entries at the end.
    faultyMethods = sqlite3_io_methods{2,
                                       Close,
                                       Read,
                                       Write,
                                       Truncate,
                                       Sync,
                                       FileSize,
                                       Lock,
                                       Unlock,
                                       CheckReservedLock,
                                       FileControl,
                                       SectorSize,
                                       DeviceCharacteristics,
                                       ShmMap,
                                       ShmLock,
                                       ShmBarrier,
                                       ShmUnmap,
                                       nullptr,
                                       nullptr};
    writeFailure = SQLITE_OK;
    openFailure = SQLITE_OK;
    writesLeft = -1;
    sqlite3_vfs_register(&faultyVfs, 1);
}

// Makes the real VFS the default again and clears the failures, so the next instance starts from a
// clean state.
SqliteFaults::~SqliteFaults() {
    sqlite3_vfs_unregister(&faultyVfs);
    sqlite3_vfs_register(realVfs, 1);
    writeFailure = SQLITE_OK;
    openFailure = SQLITE_OK;
    writesLeft = -1;
}

// Applies from the next write on, with no count; SQLITE_OK lets writes through again.
void SqliteFaults::FailWrites(int code) {
    writeFailure = code;
    writesLeft = -1;
}

// Truncations use up the count as well, and `writes` at 0 fails the very next one.
void SqliteFaults::FailWritesAfter(int writes, int code) {
    writeFailure = code;
    writesLeft = writes;
}
// Affects only later opens, journal and WAL files included; files already open keep working.
void SqliteFaults::FailOpens(int code) { openFailure = code; }

} // namespace engine::testing
