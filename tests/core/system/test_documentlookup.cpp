// Where the program finds its documents: beside itself in a build folder, in share/vezaza of
// the tree it is installed in, wherever that tree was put; and the name beside the program
// when neither holds the file, so that the viewer reports it as not found.
#include "core/system/sysinfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace vezaza;
namespace fs = std::filesystem;

namespace {

class DocumentLookup : public ::testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vezaza-docs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = fs::canonical(pattern);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  // Writes `text` into root/relative, making its folders.
  void Put(const std::string &relative, const std::string &text) {
    const fs::path file = root / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::string Folder(const std::string &relative) {
    fs::create_directories(root / relative);
    return (root / relative).string() + "/";
  }
  static std::string Read(const std::string &file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path root;
};

TEST_F(DocumentLookup, FirstFolderHoldingTheFileWinsElseTheNameBesideTheProgram) {
  struct Case {
    const char *what;
    const char *beside;    // text of bin/Readme.Txt, or nothing
    const char *installed; // text of share/vezaza/Readme.Txt, or nothing
    const char *found;     // where the lookup leads, from the root
  };
  const Case cases[] = {
      {"build folder", "beside", nullptr, "bin/Readme.Txt"},
      {"installed tree", nullptr, "installed", "share/vezaza/Readme.Txt"},
      {"both: the program's own copy first", "beside", "installed", "bin/Readme.Txt"},
      {"neither: the name the viewer reports missing", nullptr, nullptr, "bin/Readme.Txt"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root / "bin");
    fs::remove_all(root / "share");
    const std::string bin = Folder("bin");
    if (c.beside)
      Put("bin/Readme.Txt", c.beside);
    if (c.installed)
      Put("share/vezaza/Readme.Txt", c.installed);
    const std::string found = FindDocument(bin, "Readme.Txt");
    EXPECT_EQ(found, (root / c.found).string());
    if (c.beside || c.installed) {
      EXPECT_EQ(Read(found), c.beside ? c.beside : c.installed);
    }
    // The folder as Qt gives it, without the trailing separator, leads to the same file.
    EXPECT_EQ(FindDocument(bin.substr(0, bin.size() - 1), "Readme.Txt"), found);
  }
}

// A folder of the document's name beside the program is not the document.
TEST_F(DocumentLookup, AFolderOfTheSameNameIsPassedOver) {
  const std::string bin = Folder("usr/bin");
  Folder("usr/bin/License.Txt");
  Put("usr/share/vezaza/License.Txt", "licence");
  EXPECT_EQ(FindDocument(bin, "License.Txt"), (root / "usr/share/vezaza/License.Txt").string());
}

// An installed tree unpacked into a folder of its own, and reached through a link to its bin
// folder: ".." leads from where the link points, as the kernel takes it.
TEST_F(DocumentLookup, InstalledTreeIsFoundWhereverItWasUnpackedAndThroughALink) {
  Folder("unpacked/usr/bin");
  Put("unpacked/usr/share/vezaza/PDFNew.Txt", "new");
  fs::create_directory_symlink(root / "unpacked/usr/bin", root / "programs");
  const std::string expected = (root / "unpacked/usr/share/vezaza/PDFNew.Txt").string();
  EXPECT_EQ(FindDocument((root / "unpacked/usr/bin").string(), "PDFNew.Txt"), expected);
  EXPECT_EQ(FindDocument((root / "programs").string() + "/", "PDFNew.Txt"), expected);
}

// The menu commands ask in the program's folder as the program set it at start.
TEST_F(DocumentLookup, DocumentPathAsksInTheProgramsFolder) {
  const std::string saved = ProgramFolder();
  SetProgramFolder((root / "opt/bin").string());
  Folder("opt/bin");
  Put("opt/share/vezaza/Readme.Txt", "readme");
  const std::string found = DocumentPath("Readme.Txt");
  SetProgramFolder(saved);
  EXPECT_EQ(found, (root / "opt/share/vezaza/Readme.Txt").string());
}

} // namespace
