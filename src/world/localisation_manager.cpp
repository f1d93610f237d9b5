/*
 * Keeps the interface texts in a fixed two-language table and copies them into a working table
 * that lookups and screen labels read. The selected language is a static: text lookups follow it
 * at once, while the labels and the culture change only when the table is rebuilt. A rebuild first
 * puts an invalid selection back to English, then refills the working table and last writes the
 * labels by position. Before the first rebuild the working table has blank rows, so a lookup then
 * gives an empty text rather than an error.
 */
#include "world/localisation_manager.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/random.h"

namespace ironstrait {

// The position of a row is its text id, so a row added or removed in the middle shifts the ids
// after it away from the TEXT_ constants. Equal rows are separate ids and must not be merged:
// "Move" is both 24 and 34, "Cancel" both 83 and 84. The array has exactly TEXT_COUNT rows; with
// too few initialisers the last ones would silently be empty texts. The table is built on the
// first call and shared from then on.
const std::array<LocalisationManager::Row, LocalisationManager::TEXT_COUNT>&
LocalisationManager::Texts() {
  // English, Spanish; one row per text id, in id order.
  static const std::array<Row, TEXT_COUNT> rows = {{
      {"Objectives", "Objetivos"},
      {"End Turn", "Fin del turno"},
      {"Overview", "General"},
      {"Exit to Menu", "Salir al menú"},
      {"Info", "Info"},
      {"Ground", "Tierra"},
      {"Air", "Aire"},
      {"Sea", "Mar"},
      {"Base size", "Tamaño de la base"},
      {"damaged", "dañada"},
      {"men", "soldados"},
      {"man", "soldado"},
      {"tanks", "tanques"},
      {"tank", "tanque"},
      {"gun", "artillería"},
      {"guns", "artillerías"},
      {"Experience", "Experiencia"},
      {"Entrenchment", "Atrincheramiento"},
      {"Morale", "Moral"},
      {"morale", "moral"},
      {"Controlled by", "Controlado por"},
      {"aboard", "a bordo del"},
      {"ships", "buques"},
      {"aircraft", "aviones"},
      {"Move", "Traslado"},
      {"CAP", "Patrulla Aérea"},
      {"Land Strike", "Ataque terrestre"},
      {"Naval Strike", "Ataque naval"},
      {"Recon", "Recon"},
      {"Strategic Bombing", "Bombardeo estratégico"},
      {"Rebase", "Cambio de base"},
      {"Bombard", "Bombardear"},
      {"Split", "Dividir"},
      {"Merge", "Unir"},
      {"Move", "Traslado"},
      {"Paradrop", "Lanzamiento paracaidista"},
      {"Sea Transport", "Transporte marítimo"},
      {"Allies", "Aliados"},
      {"Allied", "Aliado"},
      {"Axis", "Eje"},
      {"Axis", "Eje"},
      {"Total Allied casualties", "Total heridos de Aliados"},
      {"Total Axis casualties", "Total heridos del Eje"},
      {"Allied casualties and losses", "Bajas y pérdidas de Aliados"},
      {"Axis casualties and losses", "Bajas y pérdidas del Eje"},
      {"Allied Victory", "Victoria de Aliados"},
      {"Axis Victory", "Victoria del Eje"},
      {"Allies need to", "Los Aliados deben"},
      {"Axis need to", "El Eje debe"},
      {"capture", "capturar"},
      {"and", "y"},
      {"or", "o"},
      {"plus", "así como"},
      {"at least", "al menos"},
      {"of", "de"},
      {"survive until", "sobrevivir hasta"},
      {"cause", "causar"},
      {"by", "antes del"},
      {"Current industrial capacity", "Capacidad industrial actual"},
      {"Local terrain", "Terreno local"},
      {"snow covered", "nevado"},
      {"weather", "tiempo"},
      {"clear", "despejado"},
      {"scattered clouds", "nubes dispersas"},
      {"broken clouds", "muy nuboso"},
      {"overcast", "cubierto"},
      {"raining", "lloviendo"},
      {"snowing", "nevando"},
      {"thunderstorm", "tormenta"},
      {"blizzard", "ventisca"},
      {"terrible", "terrible"},
      {"very low", "muy bajo"},
      {"low", "bajo"},
      {"average", "normal"},
      {"high", "alto"},
      {"very high", "Muy alto"},
      {"excellent", "excelente"},
      {"medium", "medio"},
      {"Merchant convoy frequency", "Frecuencia de convoyes mercantes"},
      {"forces present", "fuerzas presentes"},
      {"None", "Ninguna"},
      {"Game saved.", "Partida guardada."},
      {"Sandbox mode - capture all hostile bases to win.",
       "Modo Sandbox: captura todas las bases hostiles para ganar."},
      {"Cancel", "Cancelar"},
      {"Cancel", "Cancelar"},
      {"End turn?", "¿Fin del turno?"},
      {"Fighter", "Caza"},
      {"Fighter-Bomber", "Cazabombardero"},
      {"Dive Bomber", "Bombardero en picado"},
      {"Torpedo bomber", "Bombardero torpedero"},
      {"Level Bomber", "Bombardero horizontal"},
      {"Allied forces", "Fuerzas de Aliados"},
      {"Axis forces", "Fuerzas del Eje"},
      {"Nationalist and Communist troops skirmish over territory",
       "Las tropas nacionalistas y comunistas se pelean por el territorio"},
      {"attack", "atacan"},
      {"unit retreats", "unidad se retira"},
      {"units retreat", "unidades se retira"},
      {"Allied fleet", "Flota de Aliados"},
      {"Axis fleet", "Flota del Eje"},
      {"engages", "entabla combate con"},
      {"Allied submarines", "Submarinos de Aliados"},
      {"Axis submarines", "Submarinos del Eje"},
      {"in", "en"},
      {"bombards", "bombardea"},
      {"Allied merchant convoys", "Convoyes mercantes de Aliados"},
      {"Axis merchant convoys", "Convoyes mercantes del Eje"},
      {"Allied reinforcements", "Refuerzos de Aliados"},
      {"Axis reinforcements", "Refuerzos del Eje"},
      {"Allied aircraft", "Aviones de Aliados"},
      {"Axis aircraft", "Aviones del Eje"},
      {"retreating", "en retirada"},
      {"departing", "partiendo"},
      {"move to", "trasladarse a"},
      {"Convoy Attack", "Ataque a convoyes"},
      {"January", "enero"},
      {"February", "febrero"},
      {"March", "marzo"},
      {"April", "abril"},
      {"May", "mayo"},
      {"June", "junio"},
      {"July", "julio"},
      {"August", "agosto"},
      {"September", "septiembre"},
      {"October", "octubre"},
      {"November", "noviembre"},
      {"December", "diciembre"},
      {"more", "más"},
      {"Allied casualties", "Bajas de Aliados"},
      {"Axis casualties", "Bajas del Eje"},
      {"points of damage to Allied industry", "puntos de daño a la industria de Aliados"},
      {"points of damage to Axis industry", "puntos de daño a la industria del Eje"},
      {"Aircraft", "Aviones"},
      {"air crew", "aviadores"},
      {"warships", "buques de guerra"},
      {"sailors", "marineros"},
      {"soldiers", "soldados"},
  }};
  return rows;
}

std::string LocalisationManager::GetString(int Type) {
  const bool rowOk = Type >= 0 && static_cast<size_t>(Type) < contents.size();
  const bool languageOk = SELECTED_LANGUAGE >= 0 && SELECTED_LANGUAGE < LANGUAGE_COUNT;
  if (!rowOk || !languageOk) {
    Log::Error("Failed to get string " + std::to_string(Type) + " in language " +
               std::to_string(SELECTED_LANGUAGE));
    return "???";
  }
  return contents[Type][SELECTED_LANGUAGE];
}

void LocalisationManager::SetLanguage() {
  // Reads the selection before it is corrected below. Both steps agree, since any value other than
  // Spanish gives the English culture here and an invalid one becomes English there.
  culture = SELECTED_LANGUAGE == LANGUAGE_SPANISH ? Culture::Spanish : Culture::English;
  // A negative selection is no language either: it is replaced like one past the end.
  if (SELECTED_LANGUAGE >= LANGUAGE_COUNT || SELECTED_LANGUAGE < 0) {
    Log::Error("Invalid language selection");
    SELECTED_LANGUAGE = LANGUAGE_ENGLISH;
  }
  // One row per label, but never fewer than the texts themselves: a short label list must
  // not lose texts that messages still ask for.
  const size_t rows = std::max(texts.size(), static_cast<size_t>(TEXT_COUNT));
  // A new table replaces the old one, so references into the earlier contents end here. Rows past
  // the known texts stay blank: with 150 labels, rows 136 to 149 are empty and their labels are
  // cleared.
  contents = std::vector<Row>(rows);
  const auto& table = Texts();
  // Both languages are copied, not just the selected one, so GetString can follow a later change
  // of the selection without a rebuild.
  for (int id = 0; id < TEXT_COUNT; ++id) {
    contents[id][LANGUAGE_ENGLISH] = table[id][LANGUAGE_ENGLISH];
    contents[id][LANGUAGE_SPANISH] = table[id][LANGUAGE_SPANISH];
  }
  // A label's place in the list is its text id, so a label that is absent needs a null entry to
  // keep the later ones in step. The row count chosen above covers each index, and the selection
  // is valid by now.
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i]) *texts[i] = contents[i][SELECTED_LANGUAGE];
}

void LocalisationManager::SwitchToRandomLanguage() {
  // A key on the screen: its draw must not shift the game's own random sequence.
  SELECTED_LANGUAGE = PresentationRandom::Range(0, 2);
  // Without this call GetString would already answer in the new language while the labels and the
  // culture stayed in the old one.
  SetLanguage();
}

// Uses the selection as it stands, so a language chosen before this component starts is kept.
void LocalisationManager::Start() { SetLanguage(); }

// The copy's label list holds the same string pointers as the original's, so both write into the
// same labels until one list is replaced. The table and the selection are static and shared in any
// case.
std::unique_ptr<Component> LocalisationManager::Clone() const {
  return std::make_unique<LocalisationManager>(*this);
}

// Leaves the label lists of existing components and the texts they show untouched. After it the
// table is blank and the culture unset until SetLanguage runs again.
void LocalisationManager::ResetStatics() {
  SELECTED_LANGUAGE = LANGUAGE_ENGLISH;
  culture.reset();
  contents = std::vector<Row>(INITIAL_ROWS);
}

}  // namespace ironstrait
