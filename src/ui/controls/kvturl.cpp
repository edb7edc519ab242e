/*
 * RunProgram lets the test hook answer if one is set; otherwise DesktopOpen opens addresses as
 * URLs, starts executables detached and opens other files with their default program. OpenUrl
 * builds the text with UrlPrefix and counts results above 32 as success.
 */
#include "ui/controls/kvturl.h"

#include "ui/controls/testseams.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <array>
#include <cctype>

namespace vezaza {

namespace {

// Above 32, so OpenUrl reads it as success.
constexpr int ShellOk = 42;
constexpr int ShellFileNotFound = 2;
constexpr int ShellNoAssociation = 31;

bool StartsWithNoCase(const std::string &text, const std::string &prefix) {
  if (text.size() < prefix.size())
    return false;
  // The casts to unsigned char keep std::toupper defined for bytes above 127.
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) !=
        std::toupper(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

// An address with a scheme ("http://...", "mailto:...") rather than a file name.
bool IsAddress(const QString &text) {
  // The pattern needs two or more characters before the colon, so "C:\x" reads as a file name
  // while "mailto:x" reads as an address.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  return scheme.match(text).hasMatch();
}

int DesktopOpen(const std::string &fileName, const std::string &parameters,
                const std::string &folder, int) {
  const QString name = QString::fromStdString(fileName);
  if (IsAddress(name))
    return QDesktopServices::openUrl(QUrl(name)) ? ShellOk : ShellNoAssociation;
  // Relative names resolve against the folder, or against the current folder when it is empty.
  const QDir base(folder.empty() ? QDir::currentPath() : QString::fromStdString(folder));
  const QFileInfo file(base.absoluteFilePath(name));
  if (!file.exists())
    return ShellFileNotFound;
  // Only an executable regular file gets the parameters; folders and documents go to their default
  // program without them.
  if (file.isFile() && file.isExecutable()) {
    const bool started = QProcess::startDetached(
        file.absoluteFilePath(), QProcess::splitCommand(QString::fromStdString(parameters)),
        base.absolutePath());
    return started ? ShellOk : ShellFileNotFound;
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))
             ? ShellOk
             : ShellNoAssociation;
}

} // namespace

int RunProgram(const std::string &fileName, const std::string &parameters,
               const std::string &folder, int showMode) {
  if (const TOpener &seam = TestSeams().DesktopOpener)
    return seam(fileName, parameters, folder, showMode);
  return DesktopOpen(fileName, parameters, folder, showMode);
}

std::string UrlPrefix(TUrlScheme scheme, const std::string &address) {
  // Indexed by the TUrlScheme value, so this order must match the enum's.
  static constexpr std::array<const char *, 9> prefixes{
      "file://", "ftp://", "gopher://", "http://", "https://",
      "mailto:", "news:",  "telnet:",   "wais:"};
  const std::string prefix = prefixes[static_cast<std::size_t>(scheme)];
  if ((scheme == usHttp || scheme == usHttps) && StartsWithNoCase(address, prefix))
    return {};
  return prefix;
}

bool OpenUrl(TUrlScheme scheme, const std::string &address) {
  if (address.empty())
    return false;
  return RunProgram(UrlPrefix(scheme, address) + address, "", "", swShowNormal) > 32;
}

} // namespace vezaza
