/*
 * Holds what all places share: it ties the desks to the facility, finds a desk for a newcomer, and
 * passes unlocking and levelling up to the room if there is one.
 */
#include "management/facilities/Facilities.h"

#include "foundation/extend/QuonTransformExt.h"
#include "foundation/extend/Vectors.h"
#include "management/desks/TicketGate.h"
#include "management/jobs/MachineSpots.h"
#include "management/rooms/RoomControl.h"

namespace pumvale {

void Facilities::Describe(engine::Fields& field) {
    field("idx", _idx);
    field("facilitieType", _facilitieType);
    field("arrTicketGates", _arrTicketGates);
    field("roomControl", _roomControl);
    field("cleanChecker", _cleanChecker);
    field("repairChecker", _repairChecker);
    field("tfEnter", _tfEnter);
    field("tfExit", _tfExit);
}

void Facilities::OnStart() {
    // Until this has run, a desk's checker has no gate and no callback to report to.
    for (TicketGate* gate : _arrTicketGates) gate->Init(*this);
}

int Facilities::ticketPrice() const {
    // Needs a room, so a facility without one must override this or never be asked for its price.
    return _roomControl->curRoomData().ticketPrice;
}

TicketGate* Facilities::ApplyJoinIn() const {
    // List order is the preference. With the first desk busy and the second closed, the third is
    // returned even if a fourth is empty.
    for (TicketGate* gate : _arrTicketGates)
        if (gate->object().activeInHierarchy() && !gate->isClosed() && !gate->isBusy()) return gate;
    return nullptr;
}

void Facilities::UnLockFacilities() {
    if (_roomControl) _roomControl->UnLockRoom();
}

void Facilities::FacilitiesLevelUp() {
    InitState();
    if (_roomControl) _roomControl->OnRoomLevelUp();
}

// Moves the room's own anchor instead of a copy, so the position holds only until another facility
// of that room asks. Fetch it just before aiming the camera.
engine::SceneObject& Facilities::GetLvUpCameraTf() {
    engine::SceneObject& anchor = _roomControl->lvUpCameraTf();
    QuonTransformExt::SetZ(anchor, transform().position().z);
    return anchor;
}

engine::Vec3 Facilities::ApplyEnterPos() const {
    return (_tfEnter ? *_tfEnter : object()).position();
}

engine::Vec3 Facilities::ApplyExitPos() const {
    // Unlike the entry position, this one is flattened.
    return QuonVector3Ext::Flat((_tfExit ? *_tfExit : object()).position());
}

} // namespace pumvale
