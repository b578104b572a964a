#!/usr/bin/python3
"""Reads a calendar file as a program other than Horalo sees it.

python3-icalendar parses the file, dateutil's rruleset expands each event's
RRULE from its DTSTART without the EXDATEs, and Python's own zoneinfo gives
the UTC moments; no libical anywhere. Prints one JSON object per event. An
EXDATE in another zone or at another time of day than DTSTART, or one that
no occurrence has, is reported under "fehler".
"""

import datetime
import json
import sys
import zoneinfo

import icalendar
from dateutil import rrule

UTC = datetime.timezone.utc


def zeit(wert, tzid):
    """The value as written: local wall time in the zone named by TZID."""
    dt = wert.dt
    if tzid:
        return dt.replace(tzinfo=zoneinfo.ZoneInfo(tzid))
    return dt


def exdates(ev):
    roh = ev.get("EXDATE")
    if roh is None:
        return []
    listen = roh if isinstance(roh, list) else [roh]
    out = []
    for liste in listen:
        tzid = liste.params.get("TZID")
        for wert in liste.dts:
            out.append((tzid, zeit(wert, tzid)))
    return out


def text(dt):
    return dt.replace(tzinfo=None).isoformat(timespec="minutes")


def utc(dt):
    return dt.astimezone(UTC).replace(tzinfo=None).isoformat(timespec="minutes") if dt.tzinfo else None


def lesen(pfad):
    with open(pfad, "rb") as f:
        return aus_bytes(f.read())


def aus_bytes(daten):
    kalender = icalendar.Calendar.from_ical(daten)
    ereignisse = []
    for ev in kalender.walk("VEVENT"):
        fehler = []
        start = ev["DTSTART"]
        tzid = start.params.get("TZID")
        dtstart = zeit(start, tzid)
        if "RRULE" in ev:
            regel = ev["RRULE"].to_ical().decode()
            folge = rrule.rruleset()
            folge.rrule(rrule.rrulestr(regel, dtstart=dtstart))
            alle = list(rrule.rrulestr(regel, dtstart=dtstart))
            for ex_tzid, ex in exdates(ev):
                if ex_tzid != tzid:
                    fehler.append("EXDATE TZID %s, DTSTART %s" % (ex_tzid, tzid))
                if ex.time() != dtstart.time():
                    fehler.append("EXDATE %s not at DTSTART's time" % text(ex))
                if ex not in alle:
                    fehler.append("EXDATE %s is no occurrence" % text(ex))
                folge.exdate(ex)
            termine = list(folge)
        else:
            # A single event: its start is its one date; an EXDATE has no
            # business there.
            if exdates(ev):
                fehler.append("EXDATE on an event without RRULE")
            termine = [dtstart]
        ereignisse.append({
            "uid": str(ev["UID"]),
            "summary": str(ev.get("SUMMARY", "")),
            "location": str(ev.get("LOCATION", "")),
            "color": str(ev.get("COLOR", "")),
            "tzid": tzid or "",
            "termine": [text(t) for t in termine],
            "utc": [utc(t) for t in termine],
            "alarme": [{
                "action": str(a.get("ACTION", "")),
                "trigger": int(a["TRIGGER"].dt.total_seconds()) if "TRIGGER" in a else None,
                "description": str(a.get("DESCRIPTION", "")),
            } for a in ev.walk("VALARM")],
            "fehler": fehler,
        })
    return ereignisse


if __name__ == "__main__":
    json.dump(lesen(sys.argv[1]), sys.stdout, ensure_ascii=False, indent=1)
    sys.stdout.write("\n")
