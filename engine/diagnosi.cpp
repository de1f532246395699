#include "diagnosi.h"

#include <utility>

#include "FCALCD.h"

namespace FCALCD {

// Placeholder until the checker reports its first fault: says only whether
// the text is wrong.
Diagnosi DiagnosticaFunzione(std::string_view testo) {
  std::string salvata = FunzionePreparata;
  std::uint8_t errata = 0;
  ControllaFunzione(testo, errata);
  FunzionePreparata = std::move(salvata);
  if (errata == 0) return {};
  return {Difetto::CoppiaVietata, 1, "funzione errata"};
}

}  // namespace FCALCD
