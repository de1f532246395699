/*
 * Punctuates the end of error messages.
 */
#include "plot/errori.h"

std::string ConPuntoFinale(std::string messaggio) {
  // Unsigned, so bytes from 128 up also pass.
  if (!messaggio.empty() && static_cast<unsigned char>(messaggio.back()) > '.') {
    messaggio += '.';
  }
  return messaggio;
}
