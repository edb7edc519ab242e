#include "print/printqueue.h"

#include <dlfcn.h>

namespace vezaza {

namespace {

// The few CUPS types and calls used here, as the library's stable interface defines them.
struct TCupsOption {
  char *Name;
  char *Value;
};
struct TCupsDest {
  char *Name;
  char *Instance;
  int IsDefault;
  int OptionCount;
  TCupsOption *Options;
};
// IPP status codes up to this one mean success.
constexpr int lastSuccessStatus = 0x00ff;
// IPP operation, group and value tags used to ask a queue for its state message.
constexpr int ippGetPrinterAttributes = 0x000b;
constexpr int ippOperationGroup = 0x01;
constexpr int ippText = 0x41;
constexpr int ippKeyword = 0x44;
constexpr int ippUri = 0x45;

class TCupsLibrary {
public:
  TCupsLibrary() {
    // The library Qt's print support has loaded is the one whose per-thread answer counts;
    // loading it by its name gives that same copy.
    Handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!Handle)
      return;
    Load(GetNamedDest, "cupsGetNamedDest");
    Load(GetOption, "cupsGetOption");
    Load(FreeDests, "cupsFreeDests");
    Load(LastError, "cupsLastError");
    Load(LastErrorString, "cupsLastErrorString");
    Load(NewRequest, "ippNewRequest");
    Load(AddString, "ippAddString");
    Load(DoRequest, "cupsDoRequest");
    Load(FindAttribute, "ippFindAttribute");
    Load(GetString, "ippGetString");
    Load(Delete, "ippDelete");
  }
  TCupsLibrary(const TCupsLibrary &) = delete;
  TCupsLibrary &operator=(const TCupsLibrary &) = delete;

  bool Usable() const {
    return GetNamedDest && GetOption && FreeDests && LastError && LastErrorString;
  }

  TCupsDest *(*GetNamedDest)(void *http, const char *name, const char *instance) = nullptr;
  const char *(*GetOption)(const char *name, int count, TCupsOption *options) = nullptr;
  void (*FreeDests)(int count, TCupsDest *dests) = nullptr;
  int (*LastError)() = nullptr;
  const char *(*LastErrorString)() = nullptr;
  // For the state message, which the queue list does not carry.
  void *(*NewRequest)(int operation) = nullptr;
  void *(*AddString)(void *ipp, int group, int valueTag, const char *name, const char *language,
                     const char *value) = nullptr;
  void *(*DoRequest)(void *http, void *request, const char *resource) = nullptr;
  void *(*FindAttribute)(void *ipp, const char *name, int type) = nullptr;
  const char *(*GetString)(void *attribute, int element, const char **language) = nullptr;
  void (*Delete)(void *ipp) = nullptr;

private:
  template <class F> void Load(F &function, const char *name) {
    function = reinterpret_cast<F>(dlsym(Handle, name));
  }

  void *Handle = nullptr;
};

const TCupsLibrary &Cups() {
  static const TCupsLibrary library;
  return library;
}

// The text the queue's operator gave when it stopped taking jobs ("printer-state-message");
// empty when there is none or it cannot be asked.
QString StateMessage(const TCupsLibrary &cups, const char *printerUri) {
  if (!printerUri || !cups.NewRequest || !cups.AddString || !cups.DoRequest ||
      !cups.FindAttribute || !cups.GetString || !cups.Delete)
    return {};
  void *request = cups.NewRequest(ippGetPrinterAttributes);
  if (!request)
    return {};
  cups.AddString(request, ippOperationGroup, ippUri, "printer-uri", nullptr, printerUri);
  cups.AddString(request, ippOperationGroup, ippKeyword, "requested-attributes", nullptr,
                 "printer-state-message");
  // The request is freed by the call.
  void *response = cups.DoRequest(nullptr, request, "/");
  if (!response)
    return {};
  QString message;
  if (void *attribute = cups.FindAttribute(response, "printer-state-message", ippText))
    message = QString::fromUtf8(cups.GetString(attribute, 0, nullptr)).trimmed();
  cups.Delete(response);
  return message;
}

QString LastErrorText(const TCupsLibrary &cups) {
  const char *text = cups.LastErrorString();
  return text && *text ? QString::fromUtf8(text)
                       : QStringLiteral("error %1").arg(cups.LastError(), 4, 16, QLatin1Char('0'));
}

} // namespace

QString QueueRefusal(const QString &printerName) {
  const TCupsLibrary &cups = Cups();
  if (!cups.Usable() || printerName.isEmpty())
    return {};
  TCupsDest *dest = cups.GetNamedDest(nullptr, printerName.toLocal8Bit().constData(), nullptr);
  if (!dest)
    return QStringLiteral("the print system does not answer for it (%1)").arg(LastErrorText(cups));
  QString refusal;
  const char *accepting =
      cups.GetOption("printer-is-accepting-jobs", dest->OptionCount, dest->Options);
  if (accepting && qstrcmp(accepting, "false") == 0) {
    refusal = QStringLiteral("the printer is not accepting jobs");
    const QString message = StateMessage(
        cups, cups.GetOption("printer-uri-supported", dest->OptionCount, dest->Options));
    if (!message.isEmpty())
      refusal += QStringLiteral(" (%1)").arg(message);
  }
  cups.FreeDests(1, dest);
  return refusal;
}

QString LastJobRefusal() {
  const TCupsLibrary &cups = Cups();
  if (!cups.Usable() || cups.LastError() <= lastSuccessStatus)
    return {};
  return LastErrorText(cups);
}

} // namespace vezaza
