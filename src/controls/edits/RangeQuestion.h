#pragma once
// The data-exception question the spins ask about a value outside their range. It is asked once for the data on
// show, however many values lie outside: never while it is open, and after its answer the spins hold values to
// their ranges without asking until whoever loads new data lets it be asked again.
namespace range_question {

// Asks when the question is due and returns true for a Yes; false without asking when it is open or answered.
bool AskToRestoreDefaults();
// New data is on show: its first value outside a range may be asked about again.
void AskAgainAboutNewData();

} // namespace range_question
