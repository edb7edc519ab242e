// Writing a whole file: the file at the path ends up with exactly the bytes, or the write
// fails with the system's reason and whatever was there stays.
#include "core/system/wholefile.h"
#include "harness/filesizelimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using vezaza::WriteWholeFile;

namespace {

class WholeFile : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/vezaza-wholefile-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  static std::string Read(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static unsigned Mode(const fs::path &file) {
    struct stat s {};
    ::stat(file.c_str(), &s);
    return s.st_mode & 07777;
  }
  // Only the named files are in the folder: no temporary file was left behind.
  void ExpectOnly(std::initializer_list<fs::path> files) const {
    std::size_t count = 0;
    for (const auto &entry : fs::directory_iterator(dir)) {
      ++count;
      EXPECT_NE(std::find(files.begin(), files.end(), entry.path()), files.end()) << entry.path();
    }
    EXPECT_EQ(count, files.size());
  }
  fs::path dir;
};

TEST_F(WholeFile, NewAndReplacedFilesGetTheBytesAndTheirPermissions) {
  const mode_t mask = ::umask(022);
  const fs::path file = dir / "report.pdf";
  EXPECT_TRUE(WriteWholeFile(file, "first"));
  EXPECT_EQ(Read(file), "first");
  EXPECT_EQ(Mode(file), 0644u);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(WriteWholeFile(file, std::string(100000, 'x')));
  EXPECT_EQ(Read(file), std::string(100000, 'x'));
  EXPECT_EQ(Mode(file), 0600u) << "the replaced file's permissions are kept";
  // A bare name is a file of the working folder; a name is used byte for byte.
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  EXPECT_TRUE(WriteWholeFile("caf\xe9.pdf", "latin-1 name"));
  fs::current_path(before);
  EXPECT_EQ(Read(dir / "caf\xe9.pdf"), "latin-1 name");
  ExpectOnly({file, dir / "caf\xe9.pdf"});
  ::umask(mask);
}

TEST_F(WholeFile, FailuresSayWhyAndKeepTheOldFile) {
  std::string why;
  EXPECT_FALSE(WriteWholeFile("/dev/full", "x", &why));
  EXPECT_EQ(why, "No space left on device");
  struct stat s {};
  ASSERT_EQ(::stat("/dev/full", &s), 0);
  EXPECT_TRUE(S_ISCHR(s.st_mode)) << "the device was replaced";
  EXPECT_FALSE(WriteWholeFile(dir / "missing" / "x.pdf", "x", &why));
  EXPECT_EQ(why, "No such file or directory");

  const fs::path good = dir / "good.pdf";
  ASSERT_TRUE(WriteWholeFile(good, "the good report"));
  bool written = true;
  {
    // The disk fills up in the middle of the write: no file may grow beyond 4 KiB.
    vezaza::test::TFileSizeLimit full(4096);
    written = WriteWholeFile(good, std::string(10000, 'y'), &why);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(why, "File too large");
  EXPECT_EQ(Read(good), "the good report");
  ExpectOnly({good});
}

} // namespace
