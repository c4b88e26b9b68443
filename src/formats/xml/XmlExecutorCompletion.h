#pragma once

class XmlReadContext;

// Completes the executor's description of a file just loaded, so that the editors and
// the checks find every element they address: an "InfoLandWork" under "AdditionalPart",
// the executor's "EDRPOU" and "TaxNumber", the number and date of both qualifications
// in that order, and the "ZIP" of the executor's address. Keeps the executor element
// in the project.
namespace XmlExecutorCompletion {

void Complete(XmlReadContext& ctx);

}  // namespace XmlExecutorCompletion
