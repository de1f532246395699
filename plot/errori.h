// The errors that end a drawing button's work, and how the error box words them.
#pragma once

#include <stdexcept>
#include <string>

// A coordinate field whose text is no number:
// "'<text>' is not a valid floating point value".
class ErroreConversione : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The error box adds a full stop when the message's last character sorts
// after '.', which every message of this program does.
std::string ConPuntoFinale(std::string messaggio);
