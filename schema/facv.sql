CREATE TABLE facv (Numdoc INTEGER, DateDoc TEXT, DateNum INTEGER, Codeclient INTEGER, CodeProd INTEGER, Um TEXT, Qte INTEGER, Pu INTEGER, Mnt INTEGER, ht INTEGER, taux INTEGER, tva INTEGER, timbre INTEGER, ttc INTEGER, modep TEXT, statut INTEGER);
CREATE INDEX facv_numdoc_prod ON facv (Numdoc, CodeProd);
CREATE INDEX facv_calendar ON facv ((substr(DateDoc,1,2)+31*substr(DateDoc,4,2)+372*substr(DateDoc,-4)), Numdoc);
CREATE INDEX facv_client ON facv (Codeclient);
CREATE INDEX facv_prod ON facv (CodeProd);
