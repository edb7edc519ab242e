// Comma-separated values as RFC 4180 writes them, read one record at a time from a stream (so
// memory does not grow with the number of records), and the text escapes of the output
// formats: CSV fields and JSON strings.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vezaza::cli {

// Reads records from a stream: fields separated by ",", records ended by a line break ("\n",
// "\r\n" or "\r") or the end of the input. A field in double quotes may hold commas, line
// breaks and doubled quotes (a quote each); text after its closing quote is kept as it is. A
// byte-order mark at the start is skipped.
class TCsvReader {
public:
  explicit TCsvReader(std::FILE *in);

  // The next record's fields; false at the end of the input. An empty line is a record of
  // one empty field (see Blank).
  bool Next(std::vector<std::string> &fields);
  // True when the last record was an empty line.
  bool Blank() const { return blank_; }
  // True when the last record ended inside a quoted field (the input ended first).
  bool Unterminated() const { return unterminated_; }
  // True when reading the stream failed.
  bool Failed() const { return std::ferror(in_) != 0; }

private:
  int Get();
  void Unget() { --pos_; }

  std::FILE *in_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0, length_ = 0;
  bool started_ = false;
  bool ended_ = false;
  bool blank_ = false;
  bool unterminated_ = false;
};

// Appends text to line as one CSV field: in double quotes, with its quotes doubled, when it
// holds a comma, a quote or a line break; else as it is.
void AppendCsvField(std::string &line, std::string_view text);

// Appends text to line as a JSON string in double quotes. Quotes, backslashes and control
// characters are escaped; a byte that is not part of valid UTF-8 becomes U+FFFD.
void AppendJsonString(std::string &line, std::string_view text);

} // namespace vezaza::cli
