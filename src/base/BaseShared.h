#pragma once

class clsMenBase;
class clsIn4Set;
class clsXmlSet;

// The base's part of the application state, made on first use and kept while the state lives:
// the base manager and the two shared record sets (IN4 and XML files) that the base manager
// window lists and the plan draws.
clsMenBase& menBase();
clsIn4Set& in4Set();
clsXmlSet& xmlSet();
