// The private surroundings of a test program that starts Qt: a runtime folder of its own and
// settings in a temporary folder, set before anything reads them, so no test touches the
// user's own configuration.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <sys/stat.h>

namespace vezaza::test {

class TTestEnvironment {
public:
  TTestEnvironment() {
    if (!std::getenv("XDG_RUNTIME_DIR") && runtime_.isValid()) {
      chmod(runtime_.path().toLocal8Bit().constData(), 0700);
      setenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit().constData(), 1);
    }
    setenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit().constData(), 1);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
  }
  QString ConfigPath() const { return config_.path(); }

private:
  QTemporaryDir runtime_;
  QTemporaryDir config_;
};

} // namespace vezaza::test
