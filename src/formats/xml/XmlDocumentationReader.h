#pragma once

class XmlReadContext;

// The document of a read parcel: the executor, the state act and the technical
// documentation. The state act's registration, entitlement and delivery elements the
// documentation editor addresses are completed; the document receives the parcel's
// "StateActInfo" and "TechnicalDocumentationInfo" elements.
namespace XmlDocumentationReader {

// The executor's name and company and the state act's registration data.
void ReadExecutorAndStateAct(XmlReadContext& ctx);
// The technical documentation's type, drafting date, registration number and approval
// (the document's basis code, date and decision number); a file without an approval
// gives the basis of the first owner's first document instead. Runs after the owners.
void ReadTechnicalDocumentation(XmlReadContext& ctx);

}  // namespace XmlDocumentationReader
