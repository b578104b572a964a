#!/usr/bin/python3
"""What a CalDAV server holds, as another client sees it (python3-caldav).

    caldav_client.py lesen KALENDER BENUTZER      all objects, as JSON
    caldav_client.py raum KALENDER BENUTZER UID RAUM   changes one event's LOCATION
    caldav_client.py fremd KALENDER BENUTZER      adds an event of someone else
    caldav_client.py anlegen SERVER BENUTZER NAME  a new calendar; prints its URL

The password is the first line of standard input. Each event is read with
kalender_lesen (icalendar and dateutil), as the export's file is, so the
two can be compared field by field.
"""

import json
import os
import sys

import caldav
import icalendar

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kalender_lesen  # noqa: E402


def kalender(client, url):
    return caldav.Calendar(client=client, url=url)


def lesen(client, url):
    aus = []
    for obj in kalender(client, url).objects(load_objects=True):
        if obj.data is None:
            continue  # reported as gone (404) in the collection's changes
        daten = obj.data.encode() if isinstance(obj.data, str) else obj.data
        ereignisse = kalender_lesen.aus_bytes(daten)
        komponenten = [c for c in icalendar.Calendar.from_ical(daten).walk("VEVENT")]
        aus.append({
            "href": str(obj.url.path),
            "etag": obj.props.get("{DAV:}getetag", ""),
            "uid": str(komponenten[0]["UID"]) if komponenten else "",
            "vevents": len(komponenten),
            "ereignis": ereignisse[0] if ereignisse else None,
        })
    aus.sort(key=lambda e: e["uid"])
    return aus


def raum(client, url, uid, neu):
    ev = kalender(client, url).event_by_uid(uid)
    ev.icalendar_component["LOCATION"] = neu
    ev.save()


def fremd(client, url):
    kalender(client, url).save_event(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Jemand//Anders//DE\r\n"
        "BEGIN:VEVENT\r\nUID:fremd-1@example.org\r\nDTSTAMP:20261001T120000Z\r\n"
        "DTSTART:20261020T100000Z\r\nDURATION:PT1H\r\nSUMMARY:Zahnarzt\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n")


def anlegen(client, name):
    cal = client.principal().make_calendar(name=name)
    print(cal.url)


def main():
    befehl, url, benutzer = sys.argv[1:4]
    passwort = sys.stdin.readline().rstrip("\n")
    client = caldav.DAVClient(url=url, username=benutzer, password=passwort)
    if befehl == "lesen":
        json.dump(lesen(client, url), sys.stdout, ensure_ascii=False, indent=1)
    elif befehl == "raum":
        raum(client, url, sys.argv[4], sys.argv[5])
    elif befehl == "fremd":
        fremd(client, url)
    elif befehl == "anlegen":
        anlegen(client, sys.argv[4])
    else:
        sys.exit("unknown command " + befehl)


if __name__ == "__main__":
    main()
