#include "ui/controls/localeinit.h"

#include "core/numtext/numtext.h"

#include <QString>

namespace vezaza {

namespace {

char SingleByte(const QString &separator, char fallback) {
  if (separator.isEmpty())
    return fallback;
  const char16_t c = separator.at(0).unicode();
  return c > 32 && c < 127 ? static_cast<char>(c) : fallback;
}

bool IsFormatLetter(QChar c) {
  return c.isLetter() || c == '\'';
}

// The first character that separates two fields of a date or time format; a space only
// when nothing else does.
QChar FirstSeparator(const QString &format) {
  bool quoted = false;
  bool space = false;
  for (QChar c : format) {
    if (c == '\'')
      quoted = !quoted;
    else if (!quoted && c.isSpace())
      space = true;
    else if (!quoted && !IsFormatLetter(c))
      return c;
  }
  return space ? QChar(' ') : QChar();
}

// The short date format in the conversion module's notation: its field separator written
// as "/" (which stands for the date separator), everything else as it is.
std::string ShortDateFormat(const QString &format, QChar separator) {
  QString result;
  bool quoted = false;
  for (QChar c : format) {
    if (c == '\'')
      quoted = !quoted;
    result += (!quoted && c == separator) ? QChar('/') : c;
  }
  return result.toStdString();
}

} // namespace

void InitLocaleSeparators(const QLocale &locale) {
  TFormatSettings &fs = FormatSettings();
  fs.DecimalSeparator = SingleByte(locale.decimalPoint(), '.');
  fs.ThousandSeparator = SingleByte(locale.groupSeparator(), ' ');
  if (fs.ThousandSeparator == fs.DecimalSeparator)
    fs.ThousandSeparator = fs.DecimalSeparator == ',' ? '.' : ',';
  const QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
  const QChar dateSeparator = FirstSeparator(dateFormat);
  fs.DateSeparator =
      SingleByte(dateSeparator.isNull() ? QString("/") : QString(dateSeparator), ' ');
  fs.ShortDateFormat = ShortDateFormat(dateFormat, dateSeparator);
  const QChar timeSeparator = FirstSeparator(locale.timeFormat(QLocale::ShortFormat));
  fs.TimeSeparator =
      SingleByte(timeSeparator.isNull() ? QString(":") : QString(timeSeparator), ' ');
  fs.CurrencyString = locale.currencySymbol().toStdString();
  for (int day = 1; day <= 7; ++day) {
    fs.ShortDayNames[day - 1] = locale.dayName(day, QLocale::ShortFormat).toStdString();
    fs.LongDayNames[day - 1] = locale.dayName(day, QLocale::LongFormat).toStdString();
  }
  for (int month = 1; month <= 12; ++month) {
    fs.ShortMonthNames[month - 1] = locale.monthName(month, QLocale::ShortFormat).toStdString();
    fs.LongMonthNames[month - 1] = locale.monthName(month, QLocale::LongFormat).toStdString();
  }
}

} // namespace vezaza
