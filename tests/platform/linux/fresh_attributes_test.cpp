// Which file systems have their attributes asked for afresh, and that an answer asked for so
// tells the same identity as fstat where nothing is cached (a local folder).
#include "platform/linux/fresh_attributes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>

#include "platform/linux/file_identity_posix.h"
#include "support/temp_folder.h"

namespace brennik {
namespace {

struct SystemRow {
    const char* name;
    long type;  // statfs's f_type
    bool cached;
};

// Lets googletest print a failing row by its name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const SystemRow& row) {
    return out << row.name;
}

class FileSystemType : public ::testing::TestWithParam<SystemRow> {};

TEST_P(FileSystemType, AsksTheServerOnlyWhereAttributesAreCached) {
    EXPECT_EQ(platform::CachesAttributes(GetParam().type), GetParam().cached);
}

// Of these types only Fuse counts as caching. Nfs, Smb2 and Cifs are false like the local ones, so
// being a network file system is not what decides.
const SystemRow kSystems[] = {
    {"Fuse", 0x65735546, true},   {"Ext4", 0xEF53, false},        {"Tmpfs", 0x01021994, false},
    {"Btrfs", 0x9123683E, false}, {"Nfs", 0x6969, false},         {"Smb2", 0xFE534D42, false},
    {"Cifs", 0xFF534D42, false},  {"Overlay", 0x794C7630, false},
};
INSTANTIATE_TEST_SUITE_P(Table, FileSystemType, ::testing::ValuesIn(kSystems),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(StatOpenFile, AskedAfreshTellsWhatFstatTells) {
    test::TempFolder folder;
    const std::string name = (folder.path() / "設定.txt").string();
    test::WriteBytes(folder.Child(u"設定.txt"), "slot");
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct stat cached {};
    struct stat fresh {};
    // These are EXPECTs, not ASSERTs, so that a failure still reaches the close of the descriptor.
    // Both calls ask about the same open file.
    EXPECT_EQ(::fstat(fd, &cached), 0);
    EXPECT_EQ(platform::StatOpenFile(fd, fresh), 0);
    ::close(fd);
    EXPECT_EQ(platform::IdentityOfStat(fresh), platform::IdentityOfStat(cached));
    EXPECT_EQ(fresh.st_mode, cached.st_mode);
    // Both structs start zeroed, so two that were never filled would compare equal above. The four
    // bytes of "slot" show that the fresh answer was really written.
    EXPECT_EQ(fresh.st_size, 4);
    struct stat byName {};
    EXPECT_EQ(platform::StatFresh(name.c_str(), byName), 0);
    EXPECT_EQ(platform::IdentityOfStat(byName), platform::IdentityOfStat(cached));
    // A failure comes back as the errno value itself, not as -1 with errno to be read afterwards.
    EXPECT_EQ(platform::StatFresh((name + ".missing").c_str(), byName), ENOENT);
}

}  // namespace
}  // namespace brennik
