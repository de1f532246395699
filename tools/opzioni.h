// The command line of a subcommand with options: every option but a flag
// takes the next argument as its value, whatever it looks like, so
// "--xmin -2" is a value of -2; "--xmin=-2" works too. Options may stand
// before or after TEXT, and an argument that names no option is TEXT, so a
// function such as "-X" needs no quoting trick; once TEXT is there, another
// argument that begins with "-" is an unknown option. After "--" every
// argument is positional.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

template <class Argomenti>
struct Opzione {
  std::string_view nome;
  std::optional<std::string> Argomenti::*campo;
  bool bandiera = false;  // takes no value: present or not ("--json")
};

// Fills `testo` and the options' fields (a flag gets the empty value);
// returns the usage error's message, if any. Missing options are the
// caller's to judge.
template <class Argomenti>
std::optional<std::string> LeggiArgomenti(int argc, char** argv, std::span<const Opzione<Argomenti>> opzioni,
                                          std::optional<std::string>& testo, Argomenti& a) {
  bool fineOpzioni = false;
  for (int k = 1; k < argc; ++k) {
    const std::string_view argomento = argv[k];
    if (!fineOpzioni) {
      if (argomento == "--") {
        fineOpzioni = true;
        continue;
      }
      std::string_view nome = argomento;
      std::optional<std::string_view> valore;
      if (const auto uguale = argomento.find('='); argomento.starts_with("--") && uguale != argomento.npos) {
        nome = argomento.substr(0, uguale);
        valore = argomento.substr(uguale + 1);
      }
      const Opzione<Argomenti>* opzione = nullptr;
      for (const Opzione<Argomenti>& o : opzioni) {
        if (nome == o.nome) opzione = &o;
      }
      if (opzione != nullptr) {
        std::optional<std::string>& destinazione = a.*(opzione->campo);
        if (destinazione.has_value()) return std::string(nome) + ": given twice";
        if (opzione->bandiera) {
          if (valore) return std::string(nome) + ": takes no value";
          valore = std::string_view();
        } else if (!valore) {
          if (k + 1 == argc) return std::string(nome) + ": missing value";
          valore = argv[++k];
        }
        destinazione = std::string(*valore);
        continue;
      }
      if (testo && argomento.size() > 1 && argomento.starts_with('-')) {
        // Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on a
        // literal prepended to a temporary string.
        std::string messaggio = "'";
        messaggio.append(argomento).append("': unknown option");
        return messaggio;
      }
    }
    if (testo) return "unexpected argument '" + std::string(argomento) + "'";
    testo = std::string(argomento);
  }
  if (!testo) return "missing TEXT";
  return std::nullopt;
}
