#!/usr/bin/env python3
"""Checks the dumps of facespa.script: each step left the bride and the panel as it should, the
level completed exactly once after eleven finished steps, and next led on to level 7."""
from checks import Checks, effects, find, nodes

checks = Checks("facespa")
check = checks.check


def spa(dump):
    layer = dump["tree"]["children"][0]
    check(layer.get("class") == "FaceSpa", f"running {layer.get('class')}, not FaceSpa")
    return layer


def first(layer, image):
    found = find(layer, image=image)
    check(found, f"no {image}")
    return found[0] if found else {}


def blob_opacities(layer):
    return sorted({n["opacity"] for n in find(layer, image="SVmask1.png")})


start_dump = checks.load("start.json")
entered = start_dump["time"]


def sparkles(dump):
    """Finished steps since the face spa opened, by their sparkle sound."""
    return sum(1 for i in range(1, 5) for e in effects(dump, f"particleSound{i}.mp3") if e["t"] >= entered)


start = spa(start_dump)
check(len(find(start, image="SVmask1.png")) == 22, "not 22 lather blobs")
check(blob_opacities(start) == [0], f"blobs at the start: {blob_opacities(start)}")
check(first(start, "SVmask2.png").get("visible") is False, "the face pack shows at the start")

soap = checks.load("after_soap.json")
check(blob_opacities(spa(soap)) == [255], f"blobs after the soap: {blob_opacities(spa(soap))}")
check(first(spa(soap), "SVtool1.png").get("opacity") == 150, "the soap is not dimmed")
check(sparkles(soap) == 1, f"{sparkles(soap)} steps finished after the soap")

rinse = spa(checks.load("after_rinse.json"))
check(blob_opacities(rinse) == [0], f"blobs after the rinse: {blob_opacities(rinse)}")
check(first(rinse, "SVHair2.png").get("opacity") == 255, "the hair is not wet after the rinse")
check(first(rinse, "SVtool3.png").get("x") == 397, "the towel has not come in")

towel = spa(checks.load("after_towel.json"))
check(first(towel, "SVHair2.png").get("opacity") == 0, "the hair is still wet")
applicator = first(towel, "SVtool4.png")
check((applicator.get("x"), applicator.get("y"), applicator.get("opacity")) == (253, 231, 255),
      f"the applicator is not offered: {applicator.get('x')}, {applicator.get('y')}, {applicator.get('opacity')}")

pack1 = spa(checks.load("after_pack1.json"))
check(find(pack1, image="SVmask4.png") and not find(pack1, image="SVmask2.png"), "face pack 2 is not next")
pack2 = spa(checks.load("after_pack2.json"))
check(first(pack2, "SVtool5.png").get("x") == 384, "steamer 1 has not come in")
steam1 = spa(checks.load("after_steam1.json"))
check(find(steam1, image="SVmask3.png") and first(steam1, "SVtool7.png").get("x") == 253, "face pack 3 is not next")
pack3 = spa(checks.load("after_pack3.json"))
check(first(pack3, "SVtool10.png").get("x") == 384, "steamer 2 has not come in")

complete = checks.load("complete.json")
layer = spa(complete)
check(len(effects(complete, "FullParticle.mp3")) == 1,
      f"FullParticle.mp3 played {len(effects(complete, 'FullParticle.mp3'))} times, expected once")
check(sparkles(complete) == 11, f"{sparkles(complete)} steps finished, expected 11")
overlay_next = [n for o in find(layer, **{"class": "CommonClass"}) for n in nodes(o) if n.get("image") == "uiNext.png"]
check(len(overlay_next) == 1 and overlay_next[0]["box"][2] > 100,
      f"the overlay's next button has not grown: {[n['box'] for n in overlay_next]}")

end = checks.load("end.json")
check(end["scene"] == "LevelScreen", f"ended on {end['scene']}")
check(end["globals"]["ViewNo"] == 7, f"ViewNo is {end['globals']['ViewNo']}")
checks.finish()
