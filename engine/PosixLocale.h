// The user's languages as a POSIX system states them in the environment: the
// messages locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty; unless that locale is "C" (or "POSIX"), GNU's LANGUAGE, a colon-
// separated list, names the preferred languages before it.
//
//   LANGUAGE=fr:de LANG=es_ES.UTF-8  ->  { "fr", "de", "es_ES.UTF-8" }
//   LC_ALL=C LANGUAGE=fr             ->  { }  (C has no language)
#pragma once

#include <string>
#include <vector>

namespace engine {

// `getenv` answers a variable's value, or nullptr when it is not set.
std::vector<std::string> PosixPreferredLocales(const char* (*getenv)(const char* name));

// The same over this process's environment.
std::vector<std::string> PosixPreferredLocales();

}
