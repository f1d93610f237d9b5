#pragma once
// The after-action report of one location for one turn. The turn engine makes a fresh one
// per location at every end of turn; combat and the steps between turns write into it.
namespace ironstrait {

class Location;

class AAR {
 public:
  ironstrait::Location* Location = nullptr;
  int DefendingTeam = 0;
  float Temperature = 0;
  float Weather = 0;
  // Worth showing in the review.
  bool Interesting = false;

  explicit AAR(ironstrait::Location* l) : Location(l) {}
};

}  // namespace ironstrait
