/*
 * Boils the game down to one 64-bit number and counts what each side holds. GameDigest feeds
 * fields one after another into a Hasher, which keeps a running value, so the sequence of calls is
 * as much part of the result as the values. Pointers enter as indexes, names or lengths, because
 * addresses can differ from run to run. Both functions only read the game, though part of what the
 * digest reads is static state shared by the whole process.
 */
#include "harness/game_digest.h"

#include <bit>
#include <cstdio>
#include <string_view>

#include "engine/game_logic.h"
#include "platform/random.h"
#include "world/division.h"
#include "world/division_type.h"
#include "world/location.h"
#include "world/location_manager.h"
#include "world/nations.h"
#include "world/ship.h"
#include "world/squadron.h"
#include "world/task_force.h"
#include "world/unit_manager.h"

namespace ironstrait {

namespace {

class Hasher {
 public:
  void Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; i++) {
      // FNV-1a xors the byte in before multiplying; the product wraps modulo 2^64, which unsigned
      // arithmetic defines.
      h_ ^= p[i];
      h_ *= 1099511628211ull;
    }
  }
  // Widening first gives each integer or flag eight bytes, so a field's declared width does not
  // affect the digest.
  void Int(int64_t v) { Bytes(&v, sizeof v); }
  void Float(float f) { Int(std::bit_cast<uint32_t>(f)); }
  void Text(std::string_view s) {
    // The length goes first so that neighbouring texts cannot run together: "ab" then "c" would
    // otherwise hash like "a" then "bc".
    Int(static_cast<int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  template <class T, size_t N>
  void Ints(const std::array<T, N>& a) {
    for (const T& v : a) Int(v);
  }
  template <size_t N>
  void Floats(const std::array<float, N>& a) {
    for (float v : a) Float(v);
  }
  uint64_t Value() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

int Where(const Location* l) { return l ? l->LocationManagerIndex : -1; }

void Common(Hasher& h, const Unit& u) {
  h.Text(u.Name);
  h.Int(u.Team);
  h.Int(u.Nationality);
  h.Float(u.Experience);
  h.Int(Where(u.Location));
  h.Int(u.Exists);
  // Only the path's length counts; -1 keeps a unit with no path apart from one whose path is
  // empty.
  h.Int(u.tempPath ? static_cast<int64_t>(u.tempPath->size()) : -1);
}

}  // namespace

std::array<SideTally, 2> TallySides(const GameLogic& game) {
  std::array<SideTally, 2> t{};
  // Gives null for a team other than 0 or 1, so such a unit or place is left out instead of
  // indexing outside the array.
  auto side = [&t](int team) -> SideTally* {
    return team == 0 || team == 1 ? &t[static_cast<size_t>(team)] : nullptr;
  };
  if (const UnitManager* u = game.uman) {
    for (const Division* d : u->dvn)
      if (d && d->Exists)
        if (SideTally* s = side(d->Team)) s->dvn++;
    for (const Squadron* q : u->sqn)
      if (q && q->Exists)
        if (SideTally* s = side(q->Team)) s->sqn++;
    for (const TaskForce* f : u->tf) {
      if (!f || !f->Exists) continue;
      SideTally* s = side(f->Team);
      if (!s) continue;
      s->tf++;
      // Ships count for the side of the task force that lists them; one outside such a list is not
      // tallied.
      for (const Ship* ship : f->Ships)
        if (ship && !ship->IsSunk()) s->ships++;
    }
  }
  if (game.lman)
    for (const Location* l : game.lman->location)
      if (l && !l->Ocean)
        if (SideTally* s = side(l->Team)) s->bases++;
  return t;
}

// Moving, adding or dropping a field here changes the digest of an unchanged game, so digests
// compare only when the same code made them.
uint64_t GameDigest(const GameLogic& game) {
  Hasher h;
  h.Int(game.date.Year);
  h.Int(game.date.Month);
  h.Int(game.date.Day);
  h.Int(GameLogic::DateStatic);
  h.Int(game.TurnNumber);
  h.Int(game.TimeIncrement);
  h.Int(game.DisplayTimeIncrement);
  h.Float(GameLogic::RANGE_FACTOR);
  h.Ints(game.IndustryScore);
  h.Ints(game.SavedIndustryPoints);
  h.Ints(game.IndustryDamage);
  h.Ints(game.IndustryDamageTotal);
  h.Int(game.victor);
  for (const auto* a : {&game.TotalCasualties, &game.GroundCasualties, &game.TankCasualties,
                        &game.AircrewCasualties, &game.AircraftCasualties, &game.SailorCasualties,
                        &game.ShipCasualties, &game.PoWCasualties, &game.NuclearWeaponsUsed})
    h.Ints(*a);
  for (const std::string& line : game.IntelLines) h.Text(line);
  h.Text(game.UpgradeString);
  h.Ints(Nations::DiplomaticStatus);

  if (const LocationManager* lm = game.lman) {
    h.Int(static_cast<int64_t>(lm->location.size()));
    for (const Location* l : lm->location) {
      if (!l) continue;
      h.Text(l->Name);
      h.Int(l->Team);
      h.Int(l->OriginalTeam);
      h.Int(l->Nationality);
      h.Int(l->Size);
      h.Int(l->StrategicValue);
      h.Float(l->Damage);
      h.Float(l->InfrastructureLevel);
      h.Float(l->Temperature);
      h.Float(l->WeatherQuality);
      h.Int(l->SnowCovered);
      h.Floats(l->MerchantTraffic);
      h.Float(l->MerchantsRemaining);
      h.Ints(l->MinesPresent);
      h.Floats(l->MineThreat);
      h.Floats(l->IntelLevel);
      h.Ints(l->OilersPresentThisTurn);
      h.Floats(l->SupplyThroughput);
      h.Int(l->CapturedThisTurn);
      for (const Location* r : l->LandRoute) h.Int(Where(r));
    }
  }

  if (const UnitManager* u = game.uman) {
    for (size_t i = 0; i < u->dvn.size(); i++) {
      const Division* d = u->dvn[i];
      if (!d) continue;
      h.Int(static_cast<int64_t>(i));
      Common(h, *d);
      h.Int(d->Strength);
      h.Int(d->Armour);
      h.Int(d->Guns);
      h.Float(d->Entrenchment);
      h.Float(d->Morale);
      h.Float(d->Supply);
      h.Int(d->AboardShips);
      h.Int(d->Type ? d->Type->Index : -1);
    }
    for (size_t i = 0; i < u->sqn.size(); i++) {
      const Squadron* s = u->sqn[i];
      if (!s) continue;
      // The offset sets the tables apart: squadron slot 3 enters as 1048579 and division slot 3 as
      // 3, while task forces start at 2097152.
      h.Int(static_cast<int64_t>(i) + (1 << 20));
      Common(h, *s);
      h.Int(s->Strength);
      h.Int(s->Type ? s->Type->DictionaryIndex : -1);
      h.Int(s->Carrier ? s->Carrier->Index : -1);
    }
    for (size_t i = 0; i < u->tf.size(); i++) {
      const TaskForce* t = u->tf[i];
      if (!t) continue;
      h.Int(static_cast<int64_t>(i) + (2 << 20));
      Common(h, *t);
      for (const Ship* s : t->Ships) h.Int(s ? s->Index : -1);
    }
  }
  // The ship list is static, so it is hashed even when the game has no unit manager.
  for (const Ship* s : UnitManager::Ships) {
    if (!s) continue;
    h.Text(s->Name);
    h.Int(s->Type ? s->Type->DictionaryIndex : -1);
    h.Float(s->Damage);
    h.Float(s->Experience);
    h.Float(s->SupplyLevel);
    h.Int(s->TaskForce ? s->TaskForce->Index : -1);
  }

  for (size_t i = 0; i < game.order.size(); i++) {
    const Order* o = game.order[i];
    if (!o) continue;
    h.Int(static_cast<int64_t>(i));
    h.Int(o->Type);
    // The index alone would not tell units apart, since it is the slot within a unit's own table:
    // division 3 and squadron 3 share it, so the name goes in too.
    h.Text(o->Unit ? o->Unit->Name : std::string());
    h.Int(o->Unit ? o->Unit->Index : -1);
    h.Int(Where(o->Location));
    h.Int(Where(o->Penultimate));
  }
  // The random source's position: a draw that changes nothing else yet still shows.
  h.Int(static_cast<int64_t>(Random::DrawCount()));
  return h.Value();
}

std::string DigestHex(uint64_t digest) {
  // Sixteen digits and the closing zero byte; leading zeros are kept, so 255 gives
  // 00000000000000ff.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
  return text;
}

}  // namespace ironstrait
