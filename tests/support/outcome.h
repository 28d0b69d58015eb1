// What an action throws or prints, as text that a test can compare.
#pragma once

#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "foundations/exceptions.h"
#include "foundations/report_stream.h"

namespace velmora {

/// The type and the message of the exception, as in "range_error: text", or "nothing thrown".
template <class Action>
std::string thrownBy(Action action) {
  const auto named = [](const char* type, const std::string& text) { return type + (": " + text); };
  try {
    action();
  } catch (const EmbDimException& e) {
    return named("EmbDimException", e.what());
  } catch (const DimException& e) {
    return named("DimException", e.what());
  } catch (const std::ios_base::failure& e) {
    return named("failure", e.what());
  } catch (const std::range_error& e) {
    return named("range_error", e.what());
  } catch (const std::overflow_error& e) {
    return named("overflow_error", e.what());
  } catch (const std::runtime_error& e) {
    return named("runtime_error", e.what());
  } catch (const std::domain_error& e) {
    return named("domain_error", e.what());
  } catch (const std::logic_error& e) {
    return named("logic_error", e.what());
  } catch (const std::string& text) {
    return named("string", text);
  } catch (const char* text) {
    return named("literal", text);
  }
  return "nothing thrown";
}

/// `text` with every reading of a stopwatch replaced by "<time>".
inline std::string withoutTimes(std::string text) {
  const std::string middle = " proc secs (", tail = " world secs)", number = "0123456789.e-";
  for (std::size_t at = 0; (at = text.find(middle, at)) != std::string::npos;) {
    const std::size_t start = text.find_last_not_of(number, at - 1) + 1;
    const std::size_t end = text.find_first_not_of(number, at + middle.size());
    if (start == at || end == at + middle.size() || text.compare(end, tail.size(), tail)) break;
    text.replace(start, end + tail.size() - start, "<time>");
    at = start;
  }
  return text;
}

/// What the action writes to standard output while the report stream is or is not enabled.
template <class Action>
std::string printedBy(Action action, bool enabled = true) {
  struct Capture {
    std::ostringstream text;
    std::streambuf* original = std::cout.rdbuf(text.rdbuf());
    ~Capture() {
      std::cout.rdbuf(original);
      fcout.enabled = false;
    }
  } capture;
  fcout.enabled = enabled;
  action();
  return withoutTimes(capture.text.str());
}

}  // namespace velmora
