// Steps that make room for a whole file's text (reading it, converting it, the editing component's
// copy) ask this seam first, so that a test can make any one of them find none. Insertions into a
// document ask a count of their own, so that asking for them moves no other step.
#pragma once

// The nth step from now finds no room, as in a full address space; 0: none.
void RefuseRoomAtStep(int nth);
// Asked by each such step: true at the step a test chose, once.
bool RoomStepRefused();

// The nth insertion into a document from now finds no room; 0: none.
void RefuseInsertionRoomAt(int nth);
bool InsertionRoomRefused();
