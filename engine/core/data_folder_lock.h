#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Keeps a second copy of the program off a data folder: an exclusive advisory lock (flock) on the file
// ".lock" in it, held while this object lives and dropped by the system when the process ends, however it
// ends. The file is never removed: a copy that removed it could let a third lock a new file while the
// first still holds the old one. Taking the lock changes nothing in a folder that already has the file.
class DataFolderLock {
  public:
    static constexpr const char* kFileName = ".lock";

    enum class Result {
        Held,           // this program has the folder
        HeldByAnother,  // another process holds it
        CannotCreate,   // the lock file cannot be made or opened (the folder cannot be written)
    };

    // Tries once, without waiting; `error` gets the system's reason when the result is not Held.
    static DataFolderLock Take(const std::filesystem::path& folder, std::string* error = nullptr);

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Result Outcome() const { return result_; }

  private:
    DataFolderLock(int descriptor, Result result) : descriptor_(descriptor), result_(result) {}
    void Release();

    int descriptor_ = -1;
    Result result_ = Result::CannotCreate;
};

}  // namespace engine
