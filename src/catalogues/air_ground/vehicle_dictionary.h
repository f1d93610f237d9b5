#pragma once
// The tanks, tankettes, armoured cars and carriers that division types field, in row order.
// Division types find them by name; no file stores a vehicle row. Built once, on first use;
// only Initialise changes a row afterwards, and only its OLI.
#include <string_view>

#include "catalogues/catalogue_table.h"
#include "world/vehicle_type.h"

namespace ironstrait {

class VehicleDictionary {
 public:
  // Read-only view of the table, used as VehicleDictionary::Type[i].
  struct TableRows {
    static const std::vector<const VehicleType*>& View();
  };
  using Table = CatalogueTable<const VehicleType, 30, TableRows>;

  static constexpr Table Type{};

  // The first row whose name equals n exactly; nullptr, silently, when none does.
  static const VehicleType* GetVehicleTypeByName(std::string_view n);
  // "Type 95 Ha-Go" for Japan, "M3 Stuart" for every other value.
  static const VehicleType* GetDefaultVehicleForNation(int n);
  // Works out every row's OLI, row 0 first. Every campaign set-up calls it.
  static void Initialise();

  // Every OLI back to 0, as before the first campaign set-up of a run.
  static void ResetStatics();
};

}  // namespace ironstrait
