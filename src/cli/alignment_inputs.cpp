/*
 * Reads the road the alignment command works on: a PI CSV or a LandXML alignment, with an optional
 * start station, station equations and profile CSV, all brought into the unit of the run.
 * ReadAlignmentInputs checks the options, then hands off to ReadPiAlignment or
 * ReadLandXmlAlignment, and reads the profile last so that it replaces any profile a LandXML file
 * brought. With --convert-from, file values are multiplied by metres per file unit over metres per
 * run unit, while text typed on the command line is never scaled. Faults in the alignment become
 * UsageError or CheckFailure messages that name the option and file; a profile's fault is only
 * stored, for the command to weigh.
 */
#include "cli/alignment_inputs.h"

#include <fstream>
#include <sstream>

#include <cstdlib>
#include <variant>

#include "alignment/pi_csv.h"
#include "cli/cli_errors.h"
#include "cli/cli_values.h"
#include "cli/commands.h"
#include "cli/report_values.h"
#include "numbers/station_notation.h"
#include "landxml/alignment_exchange.h"
#include "landxml/landxml_reader.h"
#include "profile/profile_csv.h"

namespace {

// A CSV this long is no road's: refused before it is held in memory.
constexpr std::streamoff CsvSizeLimit = 64 << 20;

}  // namespace

// The file is opened in binary so that the size from tellg is the byte count read later. A
// negative tellg means no size could be had, which is reported the same way as a file that will
// not open.
std::string ReadInputFile(const std::string& option, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw UsageError(option + " '" + path + "': cannot be read");
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  if (size < 0) throw UsageError(option + " '" + path + "': cannot be read");
  // The size is checked before any buffer exists: 64 << 20 is 67108864 bytes, and anything longer
  // is refused as a CheckFailure stating 64 MB.
  if (size > CsvSizeLimit)
    throw CheckFailure(option + " '" + path + "': larger than " + std::to_string(CsvSizeLimit >> 20) + " MB");
  file.seekg(0, std::ios::beg);
  // The buffer is sized once from the measured length; an empty file skips the read and comes back
  // as an empty string.
  std::string text((std::size_t)size, '\0');
  if (size > 0 && !file.read(text.data(), size)) throw UsageError(option + " '" + path + "': cannot be read");
  return text;
}

namespace {

// Every length a LandXML alignment states, by one factor: coordinates,
// radii (INF stays INF), lengths, stations and the profiles' PVIs.
void Scale(LandXmlPoint& p, double f) {
  p.northing *= f;
  p.easting *= f;
}
// A curve's radius and length scale, together with its start, centre and end points and its PI
// when it has one. An infinite radius times a positive factor stays infinite.
void Scale(LandXmlCurve& c, double f) {
  c.radius *= f;
  c.length *= f;
  for (LandXmlPoint* p : {&c.start, &c.center, &c.end}) Scale(*p, f);
  if (c.pi) Scale(*c.pi, f);
}
// Both end radii and the length of a spiral scale; its angles are left alone, since a uniform
// scale does not change them.
void Scale(LandXmlSpiral& s, double f) {
  s.radiusStart *= f;
  s.radiusEnd *= f;
  s.length *= f;
  for (LandXmlPoint* p : {&s.start, &s.pi, &s.end}) Scale(*p, f);
}
// Station values scale with the lengths, including the start station and every equation's back,
// ahead and internal station, so stationing keeps its meaning in the new unit. A line's length is
// scaled only when the file stated one.
void Scale(LandXmlAlignment& a, double f) {
  a.staStart *= f;
  a.length *= f;
  for (LandXmlElement& e : a.elements) {
    if (auto* line = std::get_if<LandXmlLine>(&e)) {
      Scale(line->start, f);
      Scale(line->end, f);
      if (line->length) *line->length *= f;
    } else if (auto* curve = std::get_if<LandXmlCurve>(&e)) {
      Scale(*curve, f);
    } else if (auto* spiral = std::get_if<LandXmlSpiral>(&e)) {
      Scale(*spiral, f);
    }
  }
  for (LandXmlAlignPi& pi : a.pis) {
    if (pi.station) *pi.station *= f;
    Scale(pi.pi, f);
    if (pi.inSpiral) Scale(*pi.inSpiral, f);
    if (pi.curve) Scale(*pi.curve, f);
    if (pi.outSpiral) Scale(*pi.outSpiral, f);
  }
  for (LandXmlStaEquation& e : a.equations) {
    if (e.staBack) *e.staBack *= f;
    e.staAhead *= f;
    e.staInternal *= f;
  }
  // Each PVI's station, elevation, curve lengths and radius scale by the same factor, so grades
  // (rise over run) come out unchanged.
  for (LandXmlProfile& profile : a.profiles)
    for (ProfilePvi& p : profile.pvis)
      for (double* value : {&p.station, &p.elevation, &p.length, &p.lengthIn, &p.lengthOut, &p.radius}) *value *= f;
}

// Needs exactly one '=': "12+50=12+00" gives back 12+50 and ahead 12+00, while "12+50" and "1=2=3"
// are refused with an example in the run's notation. Both halves are parsed in the run's unit.
StationEquation ParseEquation(const std::string& text, Units units) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos || text.find('=', equals + 1) != std::string::npos)
    throw UsageError("--equation '" + text + "': write BACK=AHEAD, two stations (" +
                     (IsMetric(units) ? "1+250=1+200" : "12+50=12+00") + ")");
  return {ParseStation("--equation", text.substr(0, equals), units),
          ParseStation("--equation", text.substr(equals + 1), units)};
}

// Scaling a whole profile keeps its shapes: every length, station and
// elevation by the same factor, grades unchanged.
ProfileBuild ScaledProfile(const Profile& profile, long double factor) {
  // Copies the PVIs and scales them, then runs BuildProfile again so that every derived curve
  // value is recomputed from the scaled numbers. For example, with factor 0.3048 a PVI at station
  // 1000 and elevation 500 becomes 304.8 and 152.4 with the same grade.
  std::vector<ProfilePvi> pvis = profile.pvis;
  for (ProfilePvi& p : pvis)
    for (double* value : {&p.station, &p.elevation, &p.length, &p.lengthIn, &p.lengthOut, &p.radius})
      *value = (double)(*value * factor);
  return BuildProfile(std::move(pvis));
}

}  // namespace

// The refusal from ReadStationRef follows the option name, so messages read as "--station ...".
StationRef ParseStationRef(const std::string& option, const std::string& text, Units units) {
  const Built<StationRef> read = ReadStationRef(text, units);
  if (!read.ok()) throw UsageError(option + " " + read.refusal);
  return *read;
}

// Each returned CLI::Option pointer is stored in o, where ReadAlignmentInputs and
// AlignmentInputsJson test count() to tell a typed option from its default.
void AddAlignmentInputOptions(CLI::App* command, AlignmentInputOptions& o) {
  o.pisGiven = AddValue(command, "--pis", o.pis,
                        "the PIs: a CSV with a header naming name, north, east and, for a curve, radius (or "
                        "degree), spiral_in, spiral_out; the first and last rows are the POB and POE")
                   ->type_name("FILE");
  o.landxmlGiven =
      AddValue(command, "--landxml", o.landxml, "the alignment from a LandXML file, in place of --pis")->type_name("FILE");
  o.nameGiven = AddValue(command, "--name", o.name, "which alignment of the LandXML file (needed when it holds several)");
  o.startGiven = AddValue(command, "--start", o.start, "the station of the POB (default 0+00)")->type_name("STATION");
  AddValues(command, "--equation", o.equations,
            "a station equation BACK=AHEAD (repeatable): stations after it count from AHEAD; a station that then "
            "exists twice is written with its region, 12+00:2")
      ->type_name("BACK=AHEAD");
  o.profileGiven = AddValue(command, "--profile", o.profile,
                            "the vertical profile: a CSV of PVIs station, elevation, length (or length_in and "
                            "length_out); the first and last PVI have no length")
                       ->type_name("FILE");
  AddUnitsOption(command, o.units);
  o.convertFromGiven = AddValue(command, "--convert-from", o.convertFrom,
                                "the files are in this unit (feet, us-feet or metres): their values are converted "
                                "to --units by the exact factors")
                           ->type_name("UNIT");
}

AlignmentInputs ReadAlignmentInputs(const AlignmentInputOptions& o) {
  AlignmentInputs in;
  in.units = UnitsOf(o.units);
  // pis == landxml catches both faults at once: neither option given, or both given.
  const bool pis = o.pisGiven->count() > 0, landxml = o.landxmlGiven->count() > 0;
  if (pis == landxml) throw UsageError("give the alignment once: --pis FILE or --landxml FILE");
  if (o.nameGiven->count() > 0 && !landxml) throw UsageError("--name picks an alignment of a --landxml file");
  std::optional<Units> from;
  // An unknown unit name is refused before any file is opened.
  if (o.convertFromGiven->count() > 0) {
    from = ReadUnits(o.convertFrom);
    if (!from) throw UsageError("--convert-from '" + o.convertFrom + "': is not one of " + UnitsChoices);
  }
  if (landxml) {
    ReadLandXmlAlignment(o, from, in);
  } else {
    // For a PI CSV, convertedFrom is set before ReadPiAlignment so that it reads the file in that
    // unit and takes its factor from it. The LandXML path sets convertedFrom itself, after
    // weighing the unit the file states.
    if (from) in.convertedFrom = *from;
    ReadPiAlignment(o, in);
  }
  if (o.profileGiven->count() > 0) {
    // The factor is metres per file unit over metres per run unit: for feet files in a metre run,
    // 0.3048 / 1 = 0.3048. It is 1 when nothing was converted.
    const long double factor = in.convertedFrom ? MetresPer(*in.convertedFrom) / MetresPer(in.units) : 1.0L;
    // A profile's stations are typed in the notation of the files' unit.
    ProfileBuild profile = ReadProfileCsv(ReadInputFile("--profile", o.profile), in.convertedFrom.value_or(in.units));
    // Only a profile that built is scaled, and a factor of exactly 1 skips the rebuild.
    if (profile.profile && factor != 1.0L) profile = ScaledProfile(*profile.profile, factor);
    // A --profile replaces whatever profile or profile error the LandXML file brought, so the
    // typed file always wins.
    in.profile.reset();
    in.profileError.clear();
    // A profile that failed is not thrown. Its error, prefixed with the option and path, is left
    // for the command, which decides whether the answers can go on without elevations.
    if (profile.profile)
      in.profile = std::move(profile.profile);
    else
      in.profileError = "--profile '" + o.profile + "': " + profile.error;
  }
  return in;
}

namespace {

// Whether a unit was asked for, by --units or the environment.
bool UnitsAsked(const AlignmentInputOptions& o) {
  // An environment variable set to an empty string counts as not set.
  const char* variable = std::getenv(UnitsVariable);
  return (o.units.given != nullptr && o.units.given->count() > 0) || (variable != nullptr && *variable != '\0');
}

}  // namespace

// The run adopts the file's unit unless --units or the environment asked for one. A mismatch then
// needs --convert-from, which scales the picked alignment before it is built.
void ReadLandXmlAlignment(const AlignmentInputOptions& o, std::optional<Units> from, AlignmentInputs& in) {
  // A LandXML file numbers its own stations, so a typed start or equation is refused rather than
  // silently ignored.
  if (o.startGiven->count() > 0 || !o.equations.empty())
    throw UsageError("--start and --equation are for --pis: a LandXML file numbers its own stations");
  const LandXmlRead read = ReadLandXmlFile(o.landxml);
  if (!read.document) throw CheckFailure("--landxml '" + o.landxml + "': " + read.error);
  const LandXmlPick pick = PickAlignment(*read.document, o.nameGiven->count() > 0 ? o.name : std::string());
  if (pick.alignment == nullptr) throw CheckFailure("--landxml '" + o.landxml + "': " + pick.error);
  const Units stated = UnitsOf(read.document->unit);
  // The file brings its unit unless one is asked for; then its values are
  // only converted when --convert-from says so.
  if (!UnitsAsked(o)) in.units = stated;
  if (!from && stated != in.units)
    throw UsageError("--landxml '" + o.landxml + "': the file is in " + UnitsName(stated) + ", the run in " +
                     UnitsName(in.units) + ": give --convert-from " + UnitsName(stated) + " to convert it, or --units " +
                     UnitsName(stated));
  // Works on copies, because scaling and relabelling the unit must not touch the document as read.
  LandXmlDocument document = *read.document;
  LandXmlAlignment alignment = *pick.alignment;
  if (from) {
    // A file may state one unit and hold another (survey feet called feet):
    // --convert-from names the one its values are in.
    if (*from != stated)
      Warn("--landxml '" + o.landxml + "': the file states " + UnitsName(stated) + "; its values are taken as " +
           UnitsName(*from) + " as --convert-from says");
    in.convertedFrom = *from;
    // The picked alignment is scaled in place. For survey feet into metres, each coordinate,
    // length and station is multiplied by MetresPer(us-feet) / MetresPer(metres).
    Scale(alignment, (double)(MetresPer(*from) / MetresPer(in.units)));
    // The document is relabelled with the run's unit so that AlignmentFromLandXml takes the
    // already scaled values as run-unit values and does not convert them a second time.
    document.unit = LinearUnitOf(in.units);
  }
  Built<AlignmentFromFile> built = AlignmentFromLandXml(document, alignment);
  if (!built.ok()) throw CheckFailure("--landxml '" + o.landxml + "': " + built.refusal);
  AlignmentFromFile& file = *built.value;
  in.alignment = std::move(file.alignment);
  in.warnings = file.warnings;
  in.profile = std::move(file.profile);
  if (!file.profileError.empty()) in.profileError = "--landxml '" + o.landxml + "': " + file.profileError;
  in.name = alignment.name;
  // startStation is the station at distance 0, so the JSON echo shows the file's own start even
  // though --start cannot be given here.
  const StationRef first = StationAt(in.alignment.stationing, 0.0L);
  in.startStation = first.station;
}

void ReadPiAlignment(const AlignmentInputOptions& o, AlignmentInputs& in) {
  // convertedFrom was set by ReadAlignmentInputs before this call; a factor of 1 means no
  // conversion.
  const long double factor = in.convertedFrom ? MetresPer(*in.convertedFrom) / MetresPer(in.units) : 1.0L;
  // --start and --equation are typed, so they are parsed in the run's unit and are never scaled.
  if (o.startGiven->count() > 0) in.startStation = ParseStation("--start", o.start, in.units);
  for (const std::string& text : o.equations) in.equations.push_back(ParseEquation(text, in.units));

  const std::string text = ReadInputFile("--pis", o.pis);
  // The CSV is parsed in the files' unit when converting, and its numbers are scaled once, just
  // below, before the alignment is built from them.
  const Built<std::vector<PiRow>> read = ReadPiCsv(text, in.convertedFrom ? *in.convertedFrom : in.units);
  if (!read.ok()) throw CheckFailure("--pis '" + o.pis + "': " + read.refusal);
  in.pis = *read;
  // Only the lengths scale: north, east, radius and the two spiral lengths of each PI row.
  if (factor != 1.0L)
    for (PiRow& row : in.pis)
      for (long double* value : {&row.north, &row.east, &row.radius, &row.spiralIn, &row.spiralOut}) *value *= factor;
  // The refusal names the --pis file, because the rows it was built from came from that file.
  Built<Alignment> built = BuildFromPis(in.pis, in.startStation, in.equations, in.units);
  if (!built.ok()) throw CheckFailure("--pis '" + o.pis + "': " + built.refusal);
  in.alignment = std::move(*built.value);
  in.warnings = in.alignment.warnings;
}

JsonValue AlignmentInputsJson(const AlignmentInputOptions& o, const AlignmentInputs& in) {
  JsonValue json = JsonValue::Object();
  if (o.pisGiven->count() > 0) {
    json["pis"]["given"] = o.pis;
    json["pis"]["count"] = (int)in.pis.size();
  }
  if (o.landxmlGiven->count() > 0) {
    json["landxml"]["given"] = o.landxml;
    json["landxml"]["name"] = in.name;
  }
  json["start"] = GivenStation(o.startGiven->count() > 0 ? o.start : std::string(), in.startStation, in.units);
  // start always carries the station used, but its given is null when --start was not typed (a
  // default or a LandXML start).
  if (o.startGiven->count() == 0) json["start"]["given"] = JsonValue();
  JsonValue equations = JsonValue::Array();
  for (std::size_t i = 0; i < in.equations.size(); ++i) {
    JsonValue e = JsonValue::Object();
    e["given"] = o.equations[i];
    e["back"] = JsonStation(in.equations[i].back, in.units);
    e["ahead"] = JsonStation(in.equations[i].ahead, in.units);
    equations.Append(std::move(e));
  }
  json["equations"] = std::move(equations);
  if (o.profileGiven->count() > 0) {
    json["profile"]["given"] = o.profile;
    // pvis is null when --profile was given but did not build; the reason then sits beside it
    // under error.
    json["profile"]["pvis"] = in.profile ? JsonValue((int)in.profile->pvis.size()) : JsonValue();
    if (!in.profileError.empty()) json["profile"]["error"] = in.profileError;
  }
  if (in.convertedFrom) json["convert_from"] = GivenText(o.convertFrom, UnitsName(*in.convertedFrom));
  return json;
}
