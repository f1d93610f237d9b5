/*
 * Rates a vehicle by combining its weight, mobility, armament and ammunition into one stored
 * value. The constructor only copies its arguments and leaves OLI at 0, so UpdateOLI must run
 * before GetOLI is useful, and again after a change to the weapons or figures. UpdateOLI draws the
 * armament's share from GetTLI.
 */
#include "world/vehicle_type.h"

#include <cmath>
#include <utility>

#include "platform/log.h"
#include "world/qjm.h"

namespace ironstrait {

VehicleType::VehicleType(std::string name, float speed, float range, float weight, float ammunition,
                         int ActionDisplayIndex, std::vector<const WeaponType*> weapons,
                         bool lightvehicle)
    : Name(std::move(name)),
      Weapons(std::move(weapons)),
      ActionDisplayIndex(ActionDisplayIndex),
      Speed(speed),
      Range(range),
      Weight(weight),
      LightVehicle(lightvehicle),
      MainGunAmmunition(ammunition) {}

float VehicleType::GetTLI() const {
  int heavyGuns = 0;
  // The heavy guns are counted first because each one's value is divided by that count. Heavy guns
  // worth 100 and 60 with a machine gun worth 10 give 50 + 30 + 10 = 90.
  for (const WeaponType* w : Weapons) {
    if (w != nullptr && w->Calibre > 20) ++heavyGuns;
  }
  float total = 0;
  for (const WeaponType* w : Weapons) {
    if (w == nullptr) continue;
    if (w->Calibre > 20) {
      total += w->GetTLI() / static_cast<float>(heavyGuns);
    } else {
      total += w->GetTLI();
    }
  }
  return total;
}

void VehicleType::UpdateOLI() {
  // The empty check also protects the read of Weapons[0] below.
  bool complete = !Weapons.empty();
  for (const WeaponType* w : Weapons) complete = complete && w != nullptr;
  if (!complete) {
    // Without its whole armament the value would be a guess; the vehicle adds nothing.
    Log::Error("Vehicle " + Name + " has no complete weapon list, its OLI is 0");
    OLI = 0;
    return;
  }
  const float w = Weight;
  // Rounds of half an hour of firing of the main gun.
  const float r = 30.0f * Weapons[0]->RateOfFire;
  float weightTerm = 1500.0f * w * std::sqrt(2.0f * w);
  if (LightVehicle) weightTerm = weightTerm * 0.5f;
  const float mobilityTerm = 0.08f * std::sqrt(Range) * (0.2f * std::sqrt(Speed) * GetTLI());
  const float a = QJM::RapidityOfFireFactor(r);
  // The ratio compares rounds carried with rounds fired: 60 rounds at a RateOfFire of 4 give 60 /
  // 120 = 0.5.
  const float e = QJM::AmmunitionSupplyEffect(MainGunAmmunition / r);
  OLI = e * (a * ((weightTerm + mobilityTerm) * 0.9f)) / WeaponType::DISPERSION;
}

}  // namespace ironstrait
