// ironstrait-sim: the headless runner. It drives whole games without a screen.
#include <cstdio>

#include "world/localisation_manager.h"
#include "world_tables_report.h"

int main() {
  // The team words are interface texts: fill the text table as the game screen would.
  ironstrait::LocalisationManager texts;
  texts.SetLanguage();
  ironstrait::PrintWorldTables(stdout);
  return 0;
}
