/*
 * Reads CSV records through a 64 KiB buffer that Get refills with fread, one byte at a time, and
 * writes fields back out as CSV or JSON text. Next splits one record into fields, handling quoted
 * fields, a leading byte-order mark and the three line-break forms. Get and Unget share pos_ and
 * length_. AppendJsonString uses Utf8Length to pass valid multibyte sequences through unchanged.
 */
#include "cli/csv.h"

namespace vezaza::cli {

namespace {

constexpr std::size_t BufferSize = 1 << 16;

// The length of the valid UTF-8 sequence at text[i], or 0 when none starts there.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  // The lead bytes E0, ED, F0 and F4 narrow only the second byte's range. For example, E0 80 80
  // gives 0 because 0x80 is below 0xA0.
  unsigned char low = 0x80, high = 0xBF; // the range of the second byte
  if (lead < 0x80)
    return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0)
      low = 0xA0; // no overlong forms
    if (lead == 0xED)
      high = 0x9F; // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0)
      low = 0x90;
    if (lead == 0xF4)
      high = 0x8F; // nothing beyond U+10FFFF
  } else
    return 0;
  // The bounds check comes before text[i + 1] is read, so a sequence cut off at the end of the
  // text gives 0.
  if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
    return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
      return 0;
  return length;
}

} // namespace

TCsvReader::TCsvReader(std::FILE *in) : in_(in), buffer_(BufferSize) {}

int TCsvReader::Get() {
  if (pos_ == length_) {
    if (ended_)
      return EOF;
    length_ = std::fread(buffer_.data(), 1, buffer_.size(), in_);
    pos_ = 0;
    if (length_ == 0) {
      ended_ = true; // read no further, so that a terminal is not asked twice
      return EOF;
    }
  }
  return static_cast<unsigned char>(buffer_[pos_++]);
}

bool TCsvReader::Next(std::vector<std::string> &fields) {
  fields.clear();
  blank_ = false;
  unterminated_ = false;
  std::string field;
  int c = Get();
  if (!started_) {
    started_ = true;
    // A byte-order mark, as some spreadsheets write one; bytes that only begin one are kept.
    const std::string mark = "\xEF\xBB\xBF";
    while (field.size() < mark.size() && c == static_cast<unsigned char>(mark[field.size()])) {
      field += static_cast<char>(c);
      c = Get();
    }
    if (field == mark)
      field.clear();
  }
  // An empty input, or one that holds only the mark, yields no record.
  if (c == EOF && field.empty())
    return false;
  // Only a line that starts with a line break is blank; ",\n" is two empty fields and not blank.
  blank_ = field.empty() && (c == '\n' || c == '\r');
  while (true) {
    // A quote opens a quoted field only as its first byte. Bytes after the closing quote are
    // appended by the loop below, so "a"b gives ab.
    if (c == '"' && field.empty()) {
      while (true) {
        c = Get();
        if (c == EOF) {
          unterminated_ = true;
          break;
        }
        // On the break, c already holds the byte after the closing quote, and the unquoted loop
        // goes on from it.
        if (c == '"' && (c = Get()) != '"')
          break; // the closing quote; a doubled one stands for a quote
        field += static_cast<char>(c);
      }
    }
    while (c != ',' && c != '\n' && c != '\r' && c != EOF) {
      field += static_cast<char>(c);
      c = Get();
    }
    fields.push_back(std::move(field));
    // A moved-from string has an unspecified value, so it is cleared before reuse.
    field.clear();
    if (c != ',')
      break;
    c = Get();
  }
  // CR LF counts as one break. After a lone CR the peeked byte is put back; Unget works because
  // the Get just made leaves pos_ at 1 or more.
  if (c == '\r') {
    const int next = Get();
    if (next != '\n' && next != EOF)
      Unget();
  }
  return true;
}

void AppendCsvField(std::string &line, std::string_view text) {
  // For example, say "hi" is written as "say ""hi""".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    line += text;
    return;
  }
  line += '"';
  for (char c : text) {
    if (c == '"')
      line += '"';
    line += c;
  }
  line += '"';
}

void AppendJsonString(std::string &line, std::string_view text) {
  static const char hex[] = "0123456789abcdef";
  line += '"';
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      line += '\\';
      line += static_cast<char>(c);
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      line += "\\u00";
      line += hex[c >> 4];
      line += hex[c & 15];
    } else if (c >= 0x80) {
      const std::size_t length = Utf8Length(text, i);
      if (length == 0) {
        line += "\\ufffd";
        ++i;
      } else {
        line += text.substr(i, length);
        i += length;
      }
      continue;
    } else {
      line += static_cast<char>(c);
    }
    ++i;
  }
  line += '"';
}

} // namespace vezaza::cli
